/*
 * Offers each frame to the five painters in turn until one reports that it knows the art kind, and
 * draws a labelled card itself when none does.
 */
#include "Painter.h"

#include "CharacterPainter.h"
#include "CreaturePainter.h"
#include "EffectPainter.h"
#include "SceneryPainter.h"
#include "TextRenderer.h"
#include "WidgetPainter.h"

// FNV-1a over the bytes. The multiplication is meant to wrap, and unsigned char gives the same
// result whether or not plain char is signed.
unsigned Painter::hashOf(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

void Painter::paint(const FrameEntry& entry, int index, Canvas& canvas) {
    if (CharacterPainter::paint(entry, index, canvas) ||
        CreaturePainter::paint(entry, index, canvas) ||
        WidgetPainter::paint(entry, index, canvas) || SceneryPainter::paint(entry, index, canvas) ||
        EffectPainter::paint(entry, index, canvas))
        return;
    // An art kind no painter knows: a labelled card whose corner mark moves with the frame.
    int w = canvas.width(), h = canvas.height();
    WidgetPainter::drawPanel(canvas, 0, 0, w, h, Palette::get("darkgrey"), Palette::get("white"));
    TextRenderer::getInstance().drawCentred(canvas, entry.get("text", entry.baseName), 2, 2, w - 4,
                                            h - 4, Palette::get("white"), 12);
    // The mark steps 4 pixels a frame and wraps: at w = 20, index 5 gives 20 % 17 = 3. max avoids
    // a modulo by zero on tiny frames.
    canvas.rect((index * 4) % std::max(1, w - 3), 1, 3, 3, Palette::get("yellow"));
}
