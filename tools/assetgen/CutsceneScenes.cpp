// What each video shows: the splash, then each zone's way in and way out, and the end.
#include "CutsceneComposer.h"

namespace Cutscene {

namespace {

// Sheet names must match the manifest's letter for letter: an actor whose sheet or frame set is
// not found is left out of the picture without a message.
constexpr const char* tom = "sprite_tom";
constexpr const char* cats = "sprite_enemies";
constexpr const char* bang = "sprite_explosions";

// Tom walking from x0 to x1 with his pistol, his feet at y.
void walkingTom(std::vector<Actor>& out, float t0, float t1, float x0, float x1, float y) {
    out.push_back({tom, "tomWalk", t0, t1, x0, y, x1, y, 12});
    // The pistol is its own actor, one point right and up at both ends so it moves along with him,
    // and pushed second so it is drawn over him.
    out.push_back({tom, "pistol", t0, t1, x0 + 1, y + 1, x1 + 1, y + 1, 0});
}

void standingTom(std::vector<Actor>& out, float t0, float t1, float x, float y) {
    out.push_back({tom, "tomStationary", t0, t1, x, y, x, y, 0});
    out.push_back({tom, "pistol", t0, t1, x + 1, y + 1, x + 1, y + 1, 0});
}

// A head cat: the victim walking, its rider on the head.
void headCat(std::vector<Actor>& out, const char* victim, const char* rider, float t0, float t1,
             float x0, float x1, float y) {
    // Both actors share their times and distance, so the rider stays 9 right and 32 up from the
    // victim: for a walk from (330, 36) it starts at (339, 68).
    out.push_back({cats, victim, t0, t1, x0, y, x1, y, 8});
    out.push_back({cats, rider, t0, t1, x0 + 9, y + 32, x1 + 9, y + 32, 8});
}

void explosion(std::vector<Actor>& out, float t, float x, float y) {
    // At 12 frames a second, 0.75 seconds is room for nine steps; with once set, a shorter set
    // holds its last frame instead of starting over.
    out.push_back({bang, "explosionA", t, t + 0.75f, x, y, x, y, 12, true});
}

Scene splash() {
    Scene s{"splash", 6, "sky", "level_zone1_wave1", nullptr, nullptr, 20, {}, {}};
    // A cat runs off with Tom after it; another comes the other way.
    s.actors.push_back({cats, "standardNormalWalk", 0.3f, 4.5f, -40, 36, 340, 36, 14, false, true});
    walkingTom(s.actors, 1.0f, 6, -50, 40, 30);
    s.actors.push_back({cats, "standardFastWalk", 2.5f, 6, 340, 44, 150, 44, 14});
    // The logo drops in, overshoots a little and settles.
    s.actors.push_back({"menu_modeSelect", "purrzapLogo", 0.2f, 1.2f, 75, 190, 75, 96, 0});
    // The legs meet at 96 and then at 104, so the logo does not jump as one actor hands over to
    // the next. The first starts at 190, above the 180-point picture.
    s.actors.push_back({"menu_modeSelect", "purrzapLogo", 1.2f, 1.4f, 75, 96, 75, 104, 0});
    s.actors.push_back({"menu_modeSelect", "purrzapLogo", 1.4f, 6, 75, 104, 75, 104, 0});
    // A size 10 band is 18 high, from 79 to 97 here, which clears the settled logo's lower edge at
    // 104.
    s.captions.push_back({"A STREET FULL OF CATS", 2.2f, 5.6f, 88, 10});
    return s;
}

Scene zone1In() {
    Scene s{"cutscene_1", 9, "sky", "level_zone1_wave1", nullptr, nullptr, 30, {}, {}};
    // He gains 120 points on the screen in 9 seconds, about 13 a second, while the street slides
    // 30 a second the other way, so he covers about 43 points of street a second.
    walkingTom(s.actors, 0, 9, -50, 70, 34);
    s.actors.push_back({cats, "standardNormalWalk", 2.5f, 9, 330, 40, 150, 40, 12});
    s.actors.push_back({cats, "standardStrongWalk", 4.0f, 9, 340, 28, 190, 28, 10});
    s.actors.push_back({cats, "standardFastWalk", 5.0f, 9, 340, 50, 160, 50, 14});
    s.captions.push_back({"ZONE 1: INTO THE SUBURBS", 0.6f, 4.2f, 150, 14});
    s.captions.push_back({"THE CATS ARE COMING!", 5.5f, 8.6f, 150, 12});
    return s;
}

Scene zone1Out() {
    Scene s{"cutscene_2", 9, "sky", "level_zone1_wave5", "level_zone1_wave1", nullptr, 0, {}, {}};
    standingTom(s.actors, 0, 4.5f, 50, 34);
    s.actors.push_back({"sprite_boss1", "boss1Idle", 0, 3, 200, 20, 200, 20, 8});
    // Takes over at 3 seconds in the spot where the idle actor stood, plays once and then holds
    // its last frame to the end.
    s.actors.push_back({"sprite_boss1", "boss1Death", 3, 9, 200, 20, 200, 20, 8, true});
    explosion(s.actors, 3.3f, 220, 30);
    explosion(s.actors, 3.8f, 250, 50);
    explosion(s.actors, 4.3f, 205, 60);
    // Picks up at 4.5 seconds from x 50, where he stood, and ends at 330, past the right edge at
    // 320.
    walkingTom(s.actors, 4.5f, 9, 50, 330, 34);
    s.captions.push_back({"ZONE 1: THE CAR PARK", 0.5f, 3.0f, 150, 14});
    s.captions.push_back({"THE BIG CAT IS DOWN", 5.0f, 8.5f, 150, 12});
    return s;
}

Scene zone2In() {
    Scene s{"cutscene_3", 9, "plum", "level_zone2_wave1", "level_zone1_wave1", nullptr, 30, {}, {}};
    walkingTom(s.actors, 0, 9, -50, 70, 34);
    s.actors.push_back({cats, "hoverNormalMove", 2.0f, 9, 330, 110, 180, 96, 10});
    s.actors.push_back({cats, "hoverNormalMove", 3.5f, 9, 340, 128, 230, 118, 10});
    s.actors.push_back({cats, "standardNormalWalk", 4.5f, 9, 330, 40, 180, 40, 12});
    s.captions.push_back({"ZONE 2: DOWNTOWN", 0.6f, 4.2f, 150, 14});
    s.captions.push_back({"NOW THEY FLY", 5.5f, 8.6f, 150, 12});
    return s;
}

Scene zone2Out() {
    Scene s{"cutscene_4", 9, "plum", "level_zone2_wave5", "level_zone1_wave1", nullptr, 40, {}, {}};
    // Starts 200 points ahead of Tom and ends 230 ahead, so he never catches it.
    s.actors.push_back({"sprite_boss2", "boss2VehicleDamage2Outside", 0, 9, 150, 24, 340, 30, 10});
    s.actors.push_back({"sprite_boss2", "moneyBag", 1.0f, 6, 200, 70, 120, 24, 10});
    s.actors.push_back({"sprite_boss2", "moneyBag", 2.0f, 7, 230, 70, 150, 24, 10});
    walkingTom(s.actors, 0, 9, -50, 110, 34);
    s.captions.push_back({"ZONE 2: THE GETAWAY", 0.5f, 4.0f, 150, 14});
    s.captions.push_back({"THE LOOT IS BACK", 5.0f, 8.5f, 150, 12});
    return s;
}

Scene zone3In() {
    Scene s{"cutscene_5", 9, "slate", "level_zone3_wave1", nullptr, nullptr, 30, {}, {}};
    walkingTom(s.actors, 0, 9, -50, 60, 34);
    headCat(s.actors, "headCatBrindle", "headCatNormal", 2.5f, 9, 330, 170, 36);
    headCat(s.actors, "headCatZubWalk", "headCatStrong", 4.0f, 9, 350, 230, 30);
    s.captions.push_back({"ZONE 3: THE SKYSCRAPER", 0.6f, 4.0f, 150, 14});
    s.captions.push_back({"SHOOT THE CAT, SAVE THE PERSON", 5.0f, 8.6f, 150, 11});
    return s;
}

Scene zone3Out() {
    Scene s{"cutscene_6",
            9,
            "plum",
            "level_zone3_wave5",
            nullptr,
            "level_zone3_wave5/rooftopBackdrop",
            0,
            {},
            {}};
    standingTom(s.actors, 0, 9, 60, 34);
    s.actors.push_back({"sprite_boss3", "boss3Idle", 0, 3.5f, 190, 60, 190, 70, 8});
    // The slow rise of 10 points turns into a climb of 130 in 4.5 seconds. At y 200 the boss is
    // above the picture, so nothing is seen to vanish when this actor ends.
    s.actors.push_back({"sprite_boss3", "boss3Idle", 3.5f, 8, 190, 70, 240, 200, 8});
    explosion(s.actors, 3.4f, 230, 90);
    s.captions.push_back({"ZONE 3: ON THE ROOF", 0.5f, 3.2f, 150, 14});
    s.captions.push_back({"IT GOT AWAY... FOR NOW", 5.0f, 8.5f, 150, 12});
    return s;
}

Scene zone4In() {
    // The street moves 30 points a second, so the backdrop moves 10.
    Scene s{"cutscene_7",
            9,
            "hull",
            "level_zone4_wave1",
            nullptr,
            "level_zone4_wave1/ruinedCityBackground",
            30,
            {},
            {}};
    walkingTom(s.actors, 0, 9, -50, 60, 34);
    s.actors.push_back({cats, "mechPawsMove", 2.5f, 9, 330, 34, 180, 34, 6});
    s.actors.push_back({cats, "mechPawsMove", 4.5f, 9, 350, 48, 240, 48, 6});
    s.captions.push_back({"ZONE 4: THE CAT SHIP", 0.6f, 4.0f, 150, 14});
    s.captions.push_back({"CATS OF STEEL", 5.0f, 8.6f, 150, 12});
    return s;
}

Scene zone4Out() {
    Scene s{"cutscene_8", 10, "hull", "level_zone4_wave5", "level_zone4_wave1", nullptr, 0, {}, {}};
    standingTom(s.actors, 0, 10, 40, 34);
    s.actors.push_back({"sprite_boss4", "boss4Pointing", 0, 3, 160, 30, 160, 30, 8});
    s.actors.push_back({"sprite_boss4", "boss4JumpBack", 3, 6, 160, 30, 170, 30, 6, true});
    // A second actor starts the frames again from the first, as steps count from its own t0. It
    // sinks 170 points in three seconds, to well below the lower edge.
    s.actors.push_back({"sprite_boss4", "boss4JumpBack", 6, 9, 170, 30, 180, -140, 6, true});
    // Four bursts 0.7 seconds apart, each 0.75 long, so the next begins just before the last one
    // goes.
    explosion(s.actors, 3.2f, 200, 70);
    explosion(s.actors, 3.9f, 240, 110);
    explosion(s.actors, 4.6f, 210, 130);
    explosion(s.actors, 5.3f, 250, 60);
    s.captions.push_back({"ZONE 4: MEKO FALLS", 0.5f, 3.0f, 160, 14});
    s.captions.push_back({"THE SHIP IS OURS", 6.5f, 9.5f, 160, 12});
    return s;
}

Scene zone5In() {
    Scene s{"cutscene_9", 10, "plum", "level_zone5_wave1", "level_zone1_wave1", nullptr,
            25,           {}, {}};
    walkingTom(s.actors, 0, 10, -50, 50, 34);
    s.actors.push_back({"sprite_boss5_idle", "boss5Stage1Idle", 3, 10, 330, 20, 110, 20, 8});
    s.captions.push_back({"ZONE 5: THE RUINS", 0.6f, 4.0f, 160, 14});
    // The band is 20 high, from 158 to 178, which leaves two points under the top edge.
    s.captions.push_back({"THE LAST CAT STANDING", 6.0f, 9.5f, 168, 12});
    return s;
}

Scene theEnd() {
    Scene s{"cutscene_10", 12, "orange", "level_zone1_wave1", nullptr, nullptr, 20, {}, {}};
    s.actors.push_back({cats, "standardNormalWalk", 0, 4, 200, 40, 340, 40, 16, false, true});
    s.actors.push_back({cats, "standardFastWalk", 0, 3, 240, 50, 340, 50, 18, false, true});
    // The team walks in and on down the street together.
    s.actors.push_back({"sprite_support_heavy", "grushaWalk", 1, 4, -60, 30, 70, 30, 12});
    // The fast first legs bring the three into view; the slow second ones, 20 points in 8 seconds
    // here, keep them almost in place while the street goes on at 20 a second, so they still seem
    // to walk.
    s.actors.push_back({"sprite_support_heavy", "grushaWalk", 4, 12, 70, 30, 90, 30, 12});
    s.actors.push_back({"sprite_support_light", "jenWalk", 1.5f, 4.5f, -60, 42, 130, 42, 12});
    s.actors.push_back({"sprite_support_light", "jenWalk", 4.5f, 12, 130, 42, 150, 42, 12});
    walkingTom(s.actors, 1, 4, -50, 110, 34);
    walkingTom(s.actors, 4, 12, 110, 125, 34);
    s.captions.push_back({"THE STREETS ARE SAFE AGAIN", 2.0f, 6.5f, 150, 12});
    s.captions.push_back({"THE END", 7.0f, 11.6f, 140, 18});
    // Shares the screen with THE END, so it needs its own height: the bands run from 127 to 153
    // and from 103 to 121.
    s.captions.push_back({"THANKS FOR PLAYING PURRZAP", 8.0f, 11.6f, 112, 10});
    return s;
}

} // namespace

// Built once on the first call and not changed after, so references and pointers into it stay
// valid. find takes the first match, so a second scene with the same video name would not be
// reached through it.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {splash(),   zone1In(), zone1Out(), zone2In(),
                                           zone2Out(), zone3In(), zone3Out(), zone4In(),
                                           zone4Out(), zone5In(), theEnd()};
    return all;
}

} // namespace Cutscene
