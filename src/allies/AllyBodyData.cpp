/*
 * Builds the table of ally looks at start-up. A row lists its names in short form, staged() orders
 * them by damage stage, and body() expands them into sprite entries that share the row's sheet. A
 * row's position is the ally id, so rows must not be reordered, and a new ally goes at the end
 * together with a higher allyCount. As the rows come from function calls, globals initialised in
 * other source files should not read the table.
 */
#include "allies/AllyBody.h"

namespace {

// A row's frame names are looked up in its one sheet, so a character's walk, stand and fall must
// all be on the same one.
constexpr const char* heavy = "sprite_support_heavy";
constexpr const char* light = "sprite_support_light";

// One row in short form. Rows fill it by position, so changing the order of the fields means
// changing every row.
struct Names {
    const char* sheet;
    // Index 0 is undamaged, 1 to 3 the damage stages; a name may repeat where a stage has no
    // drawing of its own.
    std::array<const char*, 4> walk;
    std::array<const char*, 4> stand;
    // Shared by the four stages. It is 1 for a still pose; Bhavani has 8, so she plays her whole
    // walk cycle while standing, whereas Nicholas holds one frame of his.
    int standFrames;
    const char* death;
    int deathFrames;
    // Shifts the body sideways only: y is 0 in every row, and x runs from 0 to 44.
    engine::Vec2 deathOffset;
    // The first entry, behind the body, is filled in for Tom and Benny and left at 0, 0 for the
    // others.
    std::array<engine::Vec2, 2> armOffsets;
};

AllyBody body(const Names& n) {
    AllyBody b;
    for (int stage = 0; stage < 4; ++stage) {
        // Walks have 8 frames for every character and stage, so a new walk set must be drawn with
        // 8. For Grusha, stage 3 gives the heavy sheet, "grushaWalkDamage2" and 8, the same walk
        // as her stage 2.
        b.walk[stage] = {n.sheet, n.walk[stage], 8};
        b.stand[stage] = {n.sheet, n.stand[stage], n.standFrames};
    }
    b.death = {n.sheet, n.death, n.deathFrames};
    b.deathOffset = n.deathOffset;
    b.armOffsets = n.armOffsets;
    return b;
}

// Every stage of a character's body with the frame sets base, baseDamage1 .. baseDamage3.
std::array<const char*, 4> staged(const char* base, const char* d1, const char* d2,
                                  const char* d3) {
    // The argument order becomes the stage index: for Hugbot's walk, stage 1 is still "hugbotWalk"
    // and stage 2 is "hugbotWalkDamage1".
    return {base, d1, d2, d3};
}

} // namespace

// Nicholas and Bhavani have one look for every stage and stand on their walk frames; Grusha has
// no third damage stage of her own, and Hugbot's first scratches show only at stage 2.
// clang-format off
const std::array<AllyBody, AllyData::allyCount> AllyBody::bodies = {
    // 0 Tom (his class keeps its own; the row completes the table)
    body({"sprite_tom",
          staged("tomWalk", "tomWalkDamage1", "tomWalkDamage2", "tomWalkDamage3"),
          staged("tomStationary", "tomStationary", "tomStationaryDamage2", "tomStationaryDamage3"),
          1, "tomDeath", 11, {0, 0}, {{{16, 28}, {6, 27}}}}),
    // 1 Nicholas
    body({light,
          staged("renegadeWalk", "renegadeWalk", "renegadeWalk", "renegadeWalk"),
          staged("renegadeWalk", "renegadeWalk", "renegadeWalk", "renegadeWalk"),
          1, "renegadeDeath", 11, {21, 0}, {{{0, 0}, {4, 28}}}}),
    // 2 Deadeye
    body({heavy,
          staged("sniperWalk", "sniperWalkDamage1", "sniperWalkDamage2", "sniperWalkDamage3"),
          staged("sniperStationary", "sniperStationaryDamage1", "sniperStationaryDamage2",
                 "sniperStationaryDamage3"),
          1, "sniperDeath", 6, {0, 0}, {{{0, 0}, {7, 34}}}}),
    // 3 Grusha
    body({heavy,
          staged("grushaWalk", "grushaWalkDamage1", "grushaWalkDamage2", "grushaWalkDamage2"),
          staged("grushaStationary", "grushaStationaryDamage1", "grushaStationaryDamage2",
                 "grushaStationaryDamage3"),
          1, "grushaDeath", 8, {13, 0}, {{{0, 0}, {0, 0}}}}),
    // 4 Desmond
    body({heavy,
          staged("boomBearWalk", "boomBearWalkDamage1", "boomBearWalkDamage2",
                 "boomBearWalkDamage3"),
          staged("boomBearStationary", "boomBearStationaryDamage1", "boomBearStationaryDamage2",
                 "boomBearStationaryDamage3"),
          1, "boomBearDeath", 11, {44, 0}, {{{0, 0}, {1, 45}}}}),
    // 5 Benny
    body({heavy,
          staged("lumberjackWalk", "lumberjackWalkDamage1", "lumberjackWalkDamage2",
                 "lumberjackWalkDamage3"),
          staged("lumberjackStationary", "lumberjackStationaryDamage1",
                 "lumberjackStationaryDamage2", "lumberjackStationaryDamage3"),
          1, "lumberjackDeath", 6, {23, 0}, {{{41, 35}, {9, 31}}}}),
    // 6 Jen
    body({light,
          staged("jenWalk", "jenWalkDamage1", "jenWalkDamage2", "jenWalkDamage3"),
          staged("jenStationary", "jenStationaryDamage1", "jenStationaryDamage2",
                 "jenStationaryDamage3"),
          1, "jenDeath", 6, {41, 0}, {{{0, 0}, {11, 26}}}}),
    // 7 Hugbot 3000
    body({light,
          staged("hugbotWalk", "hugbotWalk", "hugbotWalkDamage1", "hugbotWalkDamage2"),
          staged("hugbotStationary", "hugbotStationary", "hugbotStationaryDamage1",
                 "hugbotStationaryDamage2"),
          1, "hugbotDeath", 6, {16, 0}, {{{0, 0}, {4, 43}}}}),
    // 8 Bhavani
    body({light,
          staged("psychicWalk", "psychicWalk", "psychicWalk", "psychicWalk"),
          staged("psychicWalk", "psychicWalk", "psychicWalk", "psychicWalk"),
          8, "psychicDeath", 5, {5, 0}, {{{0, 0}, {12, 27}}}}),
    // 9 Dirk
    body({heavy,
          staged("soldierWalk", "soldierWalkDamage1", "soldierWalkDamage2", "soldierWalkDamage3"),
          staged("soldierStationary", "soldierStationaryDamage1", "soldierStationaryDamage2",
                 "soldierStationaryDamage3"),
          1, "soldierDeath", 9, {0, 0}, {{{0, 0}, {25, 29}}}}),
    // 10 Mrs Johnson
    body({light,
          staged("mrsJohnsonWalk", "mrsJohnsonWalkDamage1", "mrsJohnsonWalkDamage2",
                 "mrsJohnsonWalkDamage3"),
          staged("mrsJohnsonStationary", "mrsJohnsonStationaryDamage1",
                 "mrsJohnsonStationaryDamage2", "mrsJohnsonStationaryDamage3"),
          1, "mrsJohnsonDeath", 15, {5, 0}, {{{0, 0}, {12, 27}}}}),
};
// clang-format on
