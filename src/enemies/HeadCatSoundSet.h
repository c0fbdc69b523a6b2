#pragma once

#include <array>
#include <string>
#include <vector>

// The cameo victims' voice lines: a greeting as they appear, a death line and a thank-you, per
// speaker. The plain victims and Brindle have none.
class HeadCatSoundSet {
public:
    static constexpr int speakerCount = 6;

    static HeadCatSoundSet* getInstance();

    // The speaker's slot for a victim kind; every kind without lines shares the last, empty one.
    static int getIndex(int type);

    // A line picked at random from the speaker's list, or null when it has none.
    const std::string* getZombieSoundFile(int type) const;
    const std::string* getDeathSoundFile(int type) const;
    const std::string* getSavedSoundFile(int type) const;
    // Every line of every speaker (to load them ahead of play).
    template <typename Visit> void forEachFile(Visit visit) const {
        for (const Group* group : {&zombie, &death, &saved})
            for (const std::vector<std::string>& speaker : *group)
                for (const std::string& file : speaker)
                    visit(file);
    }

private:
    using Group = std::array<std::vector<std::string>, speakerCount>;

    HeadCatSoundSet();
    static const std::string* pick(const Group& group, int type);

    Group zombie;
    Group death;
    Group saved;
};
