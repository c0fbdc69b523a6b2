#pragma once

#include "harness/BeamSweep.h"
#include "harness/MotionWatch.h"

#include "engine/Geometry.h"

#include <array>
#include <typeinfo>

class BotFinger;
class Enemy;
class GameObject;
class PlayableBase;

// The bot's fighting in a wave, as a player fights: it looks at what is on screen each frame,
// picks what to shoot (what is thrown or fired at Tom first, then the cats, nearest first, then the
// boss), aims where that will be when the shot gets there, and works the
// weapon in hand as it is meant to be worked: taps for a gun that fires on the touch, holds and
// drags for one that fires while held, holds to charge and lets go for one that fires on release.
// On a boss it keeps its aim on one spot, so that a burst breaks through whatever shields it.
// With the laser rifle, whose beam goes through everything, it meets a boss's burst of bolts with
// beams sent along the lines the bolts lie on, and it keeps a full charge for the burst once the
// boss shows it is charging one.
class FightPilot {
public:
    // Frames between two taps of a gun that fires on the touch: quick, but as a thumb could.
    static constexpr int tapInterval = 8;
    // Frames between two beams sent at a burst: as fast as a thumb keeps up for a few seconds.
    static constexpr int volleyInterval = 5;
    // A beam at a burst goes once it takes out this many bolts, or all there are...
    static constexpr int volleyGoal = 3;
    // ...or any one once the first it takes out is this many frames from Tom.
    static constexpr float volleyUrgentFrames = 16;
    // A beam at a cat goes along a row of them once it takes out this many.
    static constexpr int rowGoal = 2;
    // The laser's beam frame, unscaled: the bot judges a beam's reach by its size.
    static constexpr engine::Size beamFrame{24, 8};
    // Shots are aimed at least this far in front of the muzzle.
    static constexpr float frontMargin = 8;
    // A cat up against Tom with its middle this far behind the muzzle still takes a steep shot.
    static constexpr float reachBehind = 20;
    // Frames a charging gun is held before it is let go; a charge this long is full.
    static constexpr int fullChargeFrames = 75;
    // A shot fired at something about to reach Tom goes at once, charged or not.
    static constexpr int urgentSteps = 40;
    // The furthest ahead the bot leads a target, in frames.
    static constexpr int maxLeadSteps = 150;
    // A finger this far out along the arm's line is well inside the shoot area.
    static constexpr float minReach = 120;
    // A finger is kept this far above the top of the powerup bar.
    static constexpr float barClearance = 4;
    // Rounds of working out where the muzzle swings to: two or three settle it.
    static constexpr int aimPasses = 3;
    // Every target on screen at once, and then some.
    static constexpr int maxTargets = 128;
    // Shooting things of a kind still held to be thrown this long in all without one ever showing
    // a hit teaches the bot that they cannot be hurt before they fly.
    static constexpr int heldTrialFrames = 45;
    // A thing rising to be thrown for no longer than this leaves time for a reload.
    static constexpr int freshRiseFrames = 40;
    // Rounds held back for a throw that is on its way up.
    static constexpr int roundsForThrow = 2;
    // Cats this close in front of the muzzle are about to strike: they are shot whatever comes.
    static constexpr float strikeRange = 90;
    // How far towards its lower front corner a thrown thing is aimed at, in halves of its box.
    static constexpr float nearPartShare = 0.3f;
    // Slower than this towards Tom, a thrown thing is taken as still in the hand.
    static constexpr float heldSpeed = 0.5f;
    // Kinds of thrown thing the bot has learnt about.
    static constexpr int maxKinds = 8;

    // The centre of an object's collision box on screen.
    static engine::Vec2 screenCentre(const GameObject* object);

    // Looks at the screen for this frame: where everything is and what to shoot. Call it every
    // frame of a wave, before acting, so the motion it sees is frame by frame.
    void look(PlayableBase& player);
    // Shoots at what the last look chose with the weapon in hand; false when there was nothing
    // to shoot (the finger is lifted then).
    bool shoot(BotFinger& finger, int weaponId);
    // Something thrown or fired at Tom, or being raised to be thrown for a while already, was on
    // screen at the last look.
    bool throwInFlight() const { return thrownSeen; }
    // Living cats on screen at the last look.
    int catsOnScreen() const { return cats; }
    // Living cats nearer than `x` at the last look.
    int catsNearerThan(float x) const;
    // Bolts coming at Tom that no shot in flight will meet, at the last look.
    int openBolts() const { return bolts.openTargets(); }
    // Drops what it took from never seeing a hit (that a kind of thing cannot be hurt in the
    // hand): shots that missed teach the same, so it is tried again in the next fight. What it
    // saw take a hit it keeps.
    void forgetDoubts();
    // A tap was made for something else: the next tap of the gun waits its turn.
    void noteTap() { tapWait = tapInterval; }
    void tick();

private:
    enum Rank { THROWN, CAT, BOSS, NONE };
    struct Target {
        const void* thing;
        engine::Vec2 at;
        Rank rank;
        // The thrown thing, while it is still held to be thrown; null otherwise.
        Enemy* held = nullptr;
        // Held where shots do not hurt it: not to be fired at until it flies.
        bool wait = false;
        // Where to send the shot.
        engine::Vec2 aim{};
        // The part of it to aim at, from its middle.
        engine::Vec2 nearPart{};
    };
    // What the bot has learnt of one kind of thrown thing: whether shots hurt it in the hand.
    struct HeldKind {
        const std::type_info* kind;
        bool hittable;
    };
    // Takes a thing seen on screen as the target when it is within reach and comes first.
    void consider(const Target& target);
    // Watches a held target take fire and learns from whether it shows the hits.
    void learnFromHeld();
    // The lesson learnt for a kind, or null.
    const HeldKind* lessonFor(const std::type_info& kind) const;
    // Where a thing and a shot fired at it now from the muzzle will meet, from how the thing
    // moves; false when no shot can meet it within the arm's turn.
    bool meetingPoint(const Target& target, engine::Vec2& point) const;
    // The arm of the weapon in hand, as it shows on screen: its pivot and its muzzle.
    void findArm(PlayableBase& player);
    // Where to put the finger so that the shot flies through a point on screen; `held` for a
    // touch that stays down while the gun fires.
    engine::Vec2 touchFor(engine::Vec2 point, bool held) const;
    // A point on screen turned with the arm about its centre.
    engine::Vec2 aroundArm(engine::Vec2 point, float degrees) const;
    // The steepest slope the arm can aim along.
    static float turnLimit();
    // How long a gun that fires on release is held for a shot: the charging one until full.
    static int holdFrames(int weaponId);
    // Frames until the chosen target reaches Tom's side of the screen, at its present speed.
    float stepsToReachTom() const;
    // Notes a bolt fired at Tom and, when it will hit him, hands it to the sweep or, for a gun
    // that does not go through, ranks it as a thrown thing.
    void lookAtBolt(GameObject* bolt);
    // Notes a shot of Tom's side in flight for the sweep.
    void lookAtShot(GameObject* shot, bool penetrating);
    // Frames until a boss that shows it is charging a burst fires it; -1 without such a sign.
    static int framesToBurst(const Enemy* boss);
    // Works the laser rifle: charges, lets go at the chosen target, answers a burst.
    bool shootOnRelease(BotFinger& finger, int weaponId, engine::Vec2 aim);
    // The best beam to send at the open bolts now: where to put the finger, and how many bolts it
    // takes out; false when no heading reaches any.
    bool pickSweep(const BeamSweep& sweep, int framesHeld, float mustReach, engine::Vec2& touch,
                   int& hits, float& firstToTom) const;
    // The beam the laser sends after a charge held this many frames.
    static engine::Size beamAfter(int framesHeld);

    MotionWatch watch;
    BeamSweep bolts;
    // The cats on screen, for a beam that goes through a row of them.
    BeamSweep catRow;
    // The gun in hand sends shots through all they meet: bolts are left to the sweep.
    bool sweeping = false;
    // Points per frame of the bolts, learnt from the first ones seen; 0 before.
    float boltPace = 0;
    // Frames to the burst the boss is charging; -1 when none is showing.
    int burstIn = -1;
    // Frames since the last shot at a burst.
    int sinceVolley = volleyInterval;
    std::array<float, maxTargets> catXs{};
    int cats = 0;
    bool thrownSeen = false;
    bool risingSeen = false;
    Target chosen{nullptr, {}, NONE};
    std::array<HeldKind, maxKinds> lessons{};
    int lessonCount = 0;
    // The kind on trial and how long things of it have been shot at in the hand.
    const std::type_info* trialKind = nullptr;
    int trialFrames = 0;
    engine::Vec2 muzzle;
    engine::Vec2 pivot;
    engine::Vec2 muzzleOffset;
    engine::Vec2 armCentre;
    float armRotation = 0;
    float floorY = 0;
    // Points per frame of the shots of the gun in hand.
    float bulletSpeed = 0;
    int tapWait = 0;
};
