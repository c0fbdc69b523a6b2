#pragma once

#include "framework/GameSprite.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// Background and road pieces are described by records with the same fields, so both chains dress
// a new piece and keep their piece lists the same way.
class SectionSetup {
public:
    // Height of a piece's collision box, which spans the piece's own slot.
    static constexpr float collisionHeight = 50;

    // Frames from the record, a collision box over the piece's own slot, hung from its top-left.
    template <typename Data> static void dressSprite(GameSprite* sprite, const Data& data) {
        sprite->setSprite(data.sheet, data.baseName, data.frameCount);
        sprite->setCollisionBox(
            engine::Rect(data.overhang, 0, data.width - data.overhang, collisionHeight));
        sprite->setAnchorPoint({0, 1});
    }

    // Fills `list`, keeping at most `maxLength` entries; returns the index of the last one.
    // The lists are given while the scene is set up, so their animations are put together now
    // and a piece scrolling in later builds none.
    template <typename Data>
    static int assignList(std::vector<const Data*>& list,
                          std::initializer_list<const Data*> entries, int maxLength) {
        list.assign(entries.begin(), entries.end());
        if (list.size() > static_cast<std::size_t>(maxLength))
            list.resize(static_cast<std::size_t>(maxLength));
        for (const Data* data : list)
            if (data != nullptr)
                GameSprite::preloadAnimation(data->sheet, data->baseName, data->frameCount);
        return static_cast<int>(list.size()) - 1;
    }

    // A piece past the left edge: its controller lays the next piece, taking over this frame's
    // move `stillToMove`, and forgets this one, which then leaves the tree.
    template <typename Section, typename Controller>
    static void replace(Section* section, Controller* controller,
                        void (Controller::*layNext)(float), float stillToMove) {
        if (controller != nullptr) {
            (controller->*layNext)(stillToMove);
            controller->forgetSection(section);
        }
        section->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        section->removeFromParent();
    }

    // None for an index outside the list.
    template <typename Data>
    static const Data* listEntry(const std::vector<const Data*>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<std::size_t>(index)];
    }
};
