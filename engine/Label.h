#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

// TrueType text, drawn crisp (no smoothing) at its size in design points; when the director has a
// text pixel grid, rendered at that size and drawn at the whole multiple of it nearest the size.
// The content size is the size of the laid-out text; lines wrap at the maximum line width when one
// is set.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, TextHAlignment alignment = TextHAlignment::LEFT,
                                float maxLineWidth = 0);
    bool init(const std::string& text, const std::string& fontFile, float fontSize,
              TextHAlignment alignment, float maxLineWidth);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor; }
    void setAlignment(TextHAlignment a);
    TextHAlignment getAlignment() const { return alignment; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth; }
    float getFontSize() const { return fontSize; }
    const std::string& getFontFile() const { return fontFile; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void relayout();
    // Breaks the text into lines no wider than `maxWidth` font pixels (0: at newlines only).
    void wrap(float maxWidth);
    // Draws the lines into the label's picture, `w` by `h` pixels of it.
    void drawText(int w, int h);

    std::string text;
    std::string fontFile;
    float fontSize = 12;
    TextHAlignment alignment = TextHAlignment::LEFT;
    float maxLineWidth = 0;
    Color4B textColor;
    struct Rendered;
    Rendered* rendered = nullptr;
};

} // namespace engine
