#include "allies/voice/AllyVoiceLines.h"

// The line parts of each set, by ally id; a file is "dialogue_<speaker>_<category>_<line>.m4a".
// clang-format off
// Said on being hired.
const AllyVoiceLines::Set AllyVoiceLines::hire = {{
    {"taunt", "nice1 nice2 youGotIt1 youGotIt2 hmm1 hmm2"}, // tom
    {"taunt", "yeah youGotIt myPleasure bringItOn1 bringItOn2"}, // nicholas
    {"taunt", "contractAccepted nextTarget1 nextTarget2 showMeTheTarget1 showMeTheTarget2"}, // deadeye
    {"taunt", "crushThem goingToEnjoyThis hahaha1 hahaha2 likeOldTimes1 likeOldTimes2"}, // grusha
    {"taunt", "grunt1 grunt2 grunt3 laugh1 laugh2 laugh4"}, // desmond
    {"taunt", "alrighty laugh1 soundsGood timber1 timber2 timber3"}, // benny
    {"taunt", "ordersReceived timeForPayback readyToMove"}, // jen
    {"taunt", "hug1 hug2 hug3 hug4 laugh1 laugh2"}, // hugbot
    {"taunt", "afraidOfMe canDoThis cannotRun itsTime laugh1 laugh2 noMoreHiding notAfraid"}, // psychic
    {"taunt", "boom canHandleThis haaa isHere readyForDuty reportingIn slamDirk stepAsideLadies watchLearn"}, // dirk
    {"taunt", "cantWait1 cantWait2 iLoveIt1 laugh1 ok1 ok2"}, // mrsJohnson
}};
// Called out in a fight; Tom has none.
const AllyVoiceLines::Set AllyVoiceLines::inGame = {{
    {"taunt", ""}, // tom
    {"taunt", "alright1 alright2 alright3 damnCats1 damnCats2 damnCats3 comingThrough1 comingThrough2 eatIt1 eatIt2 laugh1 laugh2 neverStoodAChance1 neverStoodAChance2"}, // nicholas
    {"taunt", "nextTarget1 nextTarget2 inMySights hello1 hello2 targetDown1 targetDown2"}, // deadeye
    {"taunt", "areYouScared noMercy hahaha1 hahaha2 likeOldTimes1 likeOldTimes2 runAway1 runAway2 soWeak1 soWeak2 hereKitty"}, // grusha
    {"taunt", "grunt1 grunt2 grunt3 laugh2 laugh3 laugh4"}, // desmond
    {"taunt", "laugh1 outtaHere soundsGood tooEasy1 tooEasy2"}, // benny
    {"taunt", "enemyInSight enemyNeutralized1 enemyNeutralized2 forLucy1 forLucy2 forSimon1 forSimon2 stayDown1 stayDown2 thereYouAre threatEliminated1 threatEliminated2"}, // jen
    {"taunt", "hug1 hug2 hug3 hug4 laugh1 laugh2 taunt1 taunt2 taunt3 taunt4 taunt5 taunt6"}, // hugbot
    {"taunt", "afraidOfMe laugh1 laugh2 noMoreHiding cannotRun shouldntHaveComeHere whosNext1 whosNext2"}, // psychic
    {"taunt", "boom laugh1 laugh2 laugh3 laugh4 laugh5 laugh6 haaa slamDirk stepAsideLadies watchLearn"}, // dirk
    {"taunt", "doomed1 doomed2 iLoveIt1 iLoveIt2 iLoveIt3 laugh1 laugh2 laugh3 noMercy knifeToMeetYou noEscape1 noEscape2"}, // mrsJohnson
}};
// On a hit; Deadeye takes his in silence.
const AllyVoiceLines::Set AllyVoiceLines::hurt = {{
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5"}, // tom
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5"}, // nicholas
    {"hurt", ""}, // deadeye
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5"}, // grusha
    {"hurt", "hurt1 hurt2 hurt3 hurt4"}, // desmond
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5 hurt6 hurt7"}, // benny
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5 hurt6"}, // jen
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5 hurt6 hurt7"}, // hugbot
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5"}, // psychic
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5 hurt6 hurt7"}, // dirk
    {"hurt", "hurt1 hurt2 hurt3 hurt4 hurt5"}, // mrsJohnson
}};
// On the fall that ends a run. A line listed twice is said twice as often.
const AllyVoiceLines::Set AllyVoiceLines::death = {{
    {"death", "scream1 scream2 scream3 scream4 scream5 grunt1 grunt2"}, // tom
    {"death", "arghDammit1 arghDammit2 notCool1 notCool2"}, // nicholas
    {"death", "imSorry noMore iHaveFailed"}, // deadeye
    {"death", "canStillFight neverSurrender niet"}, // grusha
    {"death", "die1 die2 die3"}, // desmond
    {"death", "darn ohDarn thisIsntGood"}, // benny
    {"death", "medic1 medic2 imDown"}, // jen
    {"death", "defeat1 defeat2 defeat3 defeat4"}, // hugbot
    {"death", "no notStrongEnough"}, // psychic
    {"death", "mamaHelp myMuscles wantMama"}, // dirk
    {"death", "howDareYou1 howDareYou2 iHateIt1 iHateIt2 iHateIt3 ohNo1 ohNo2 ohNo3 ohNo3 okBye"}, // mrsJohnson
}};
// While cooling down; only the heavy allies have any, and the bear grunts instead.
const AllyVoiceLines::Set AllyVoiceLines::reloading = {{
    {"reload", ""}, // tom
    {"reload", ""}, // nicholas
    {"reload", "reloading1 reloading2 reloading3 noRounds"}, // deadeye
    {"reload", "reload1 reload2 empty1 empty2 needAmmo1 needAmmo2"}, // grusha
    {"taunt", "grunt1 grunt2 grunt3"}, // desmond
    {"reload", "reloading1 reloading2 reloading3 reloading4"}, // benny
    {"reload", ""}, // jen
    {"reload", ""}, // hugbot
    {"reload", ""}, // psychic
    {"reload", "reloading1 reloading2 dontRushMe"}, // dirk
    {"reload", ""}, // mrsJohnson
}};
// clang-format on
