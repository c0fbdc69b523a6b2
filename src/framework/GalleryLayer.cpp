/*
 * Shows every animation it can find on disk as a paged grid of captioned pictures. Sheets are
 * loaded one at a time and the frames each one adds to the cache are grouped into animations by
 * name and number. That search runs once in init; after it, taps only change the page, and each
 * change builds a fresh node of labels and sprites in place of the last.
 */
#include "framework/GalleryLayer.h"

#include "framework/GameSprite.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

namespace {

constexpr const char* galleryFont = "font_taile.ttf";
constexpr float headerHeight = 14;
// The pixel font is set at 16 points; the gallery's many names fit only at half that, which on a
// window (6 pixels a point at 1920x1080) still keeps each of the font's pixels whole.
constexpr float textSize = 16;
constexpr float textScale = 0.5f;

// "standardNormalWalk12" -> ("standardNormalWalk", 12); no trailing number, or one too long to
// be a frame's (a sheet from anywhere can name its frames anything) -> ("", 0).
std::pair<std::string, int> splitFrameName(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    // Both ends are refused: a name with no digits at its end, and one made of digits alone, which
    // would leave no base name.
    if (end == name.size() || end == 0) return {"", 0};
    int number = 0;
    auto [last, error] = std::from_chars(name.data() + end, name.data() + name.size(), number);
    // Digits too large for an int, as in "walk99999999999", end here instead of giving a wrong
    // number.
    if (error != std::errc()) return {"", 0};
    return {name.substr(0, end), number};
}

// Sheet and frame names found on disk, held for the rest of the run: animations only view names.
std::string_view kept(const std::string& name) {
    // A set does not move its elements when it grows, so views handed out earlier stay valid.
    // Asking for the same name twice returns the same stored string.
    static std::set<std::string, std::less<>> names;
    return *names.insert(name).first;
}

std::vector<std::string> sheetNames() {
    // The set sorts the names and merges a sheet found in several search paths. A path that cannot
    // be opened sets ec and yields no entries instead of throwing.
    std::set<std::string> names;
    for (const std::string& dir : engine::FileUtils::getInstance()->getSearchPaths()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".plist") names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

} // namespace

GalleryLayer* GalleryLayer::create() {
    return engine::createAutoreleased<GalleryLayer>();
}

std::vector<SpriteData> GalleryLayer::findAnimations() {
    std::vector<SpriteData> found;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheetNames()) {
        std::vector<std::string> before = cache->getFrameNames();
        GameSprite::cacheSprites(sheet);
        std::vector<std::string> after = cache->getFrameNames();
        std::vector<std::string> added;
        // Needs both name lists in sorted order. Frames the cache held before this sheet was
        // loaded are not counted as the sheet's own.
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                            std::back_inserter(added));
        // An animation is a run of frames base1..baseN.
        std::map<std::string, std::set<int>> numbers;
        for (const std::string& frame : added) {
            auto [base, n] = splitFrameName(frame);
            if (!base.empty()) numbers[base].insert(n);
        }
        for (const auto& [base, ns] : numbers) {
            int count = 0;
            // Counting stops at the first gap: frames 1, 2, 3 and 5 give 3, and a base with no
            // frame 1 gives 0 and is left out.
            while (ns.count(count + 1) != 0)
                ++count;
            if (count > 0) found.push_back({kept(sheet), kept(base), count});
        }
    }
    return found;
}

bool GalleryLayer::init() {
    if (!engine::Layer::init()) return false;
    animations = findAnimations();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch; without that onTouchEnded would not be called for it.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        float half = getContentSize().width / 2;
        showPage(touch->getLocation().x >= half ? page + 1 : page - 1);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    showPage(0);
    return true;
}

int GalleryLayer::getPageCount() const {
    int perPage = columns * rows;
    // Rounds up, so with 24 cells a page 50 animations give (50 + 23) / 24 = 3 pages. The minimum
    // of 1 keeps showPage from dividing by zero when nothing was found.
    return std::max(1, static_cast<int>((animations.size() + perPage - 1) / perPage));
}

void GalleryLayer::showPage(int index) {
    // Wraps both ways. With 3 pages, -1 becomes (-1 + 3) % 3 = 2 and 3 becomes 0; the added page
    // count is needed because % keeps the minus sign.
    page = (index % getPageCount() + getPageCount()) % getPageCount();
    // The labels and sprites of the old page are children of this node and leave with it.
    if (pageNode != nullptr) pageNode->removeFromParent();
    pageNode = engine::Node::create();
    addChild(pageNode);

    engine::Size size = getContentSize();
    std::string title = "Gallery  page " + std::to_string(page + 1) + "/" +
                        std::to_string(getPageCount()) + "   " + std::to_string(animations.size()) +
                        " animations   tap < >";
    engine::Label* header = engine::Label::createWithTTF(title, galleryFont, textSize);
    if (header != nullptr) {
        header->setScale(textScale);
        header->setAnchorPoint({0, 1});
        header->setPosition(4, size.height - 2);
        pageNode->addChild(header);
    }

    float cellW = size.width / columns;
    float cellH = (size.height - headerHeight) / rows;
    int first = page * columns * rows;
    for (int i = 0; i < columns * rows; ++i) {
        int which = first + i;
        if (which >= static_cast<int>(animations.size())) break;
        const SpriteData& data = animations[which];
        int column = i % columns;
        int row = i / columns;
        float left = static_cast<float>(column) * cellW;
        // y grows upwards while rows are filled from the top, so row 0 gets the highest bottom
        // edge. At height 320 with cells 102 high it lies at 320 - 14 - 102 = 204.
        float bottom = size.height - headerHeight - static_cast<float>(row + 1) * cellH;

        std::string caption = std::string(data.baseName) + "\n" + std::string(data.sheet) + " x" +
                              std::to_string(data.frameCount);
        // The wrap width is in the label's own units, before scaling: a cell 62 wide allows 60 /
        // 0.5 = 120, which is drawn 60 wide.
        engine::Label* label =
            engine::Label::createWithTTF(caption, galleryFont, textSize,
                                         engine::TextHAlignment::CENTER, (cellW - 2) / textScale);
        // The picture sits above the caption as the font really sets it.
        float captionTop = bottom + 1;
        if (label != nullptr) {
            label->setScale(textScale);
            label->setAnchorPoint({0.5f, 0});
            label->setPosition(left + cellW / 2, bottom + 1);
            pageNode->addChild(label);
            // A caption that wraps onto more lines raises this edge and leaves less room for the
            // picture. With no label the picture gets nearly the whole cell.
            captionTop += label->getContentSize().height * textScale;
        }

        GameSprite* sprite = GameSprite::create();
        sprite->setSprite(data);
        engine::Size frame = sprite->getContentSize();
        float room = bottom + cellH - captionTop - 2;
        // Shrinks to fit but does not enlarge. A 160 by 50 frame in a cell 84 wide with 60 of room
        // gives min(1, 80 / 160, 60 / 50) = 0.5. Taking at least 1 for each side avoids a division
        // by zero on an empty frame.
        float scale = std::min(
            {1.0f, (cellW - 4) / std::max(1.0f, frame.width), room / std::max(1.0f, frame.height)});
        sprite->setScale(scale);
        // The position is worked out for the picture's lower left corner, so half the space left
        // over goes on each side: 80 wide in a cell of 84 starts 2 in.
        sprite->setPosition(left + (cellW - frame.width * scale) / 2,
                            captionTop + 1 + (room - frame.height * scale) / 2);
        pageNode->addChild(sprite);
    }
}
