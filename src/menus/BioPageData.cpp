// Who is who in the ally store, by ally id.
#include "menus/BioPage.h"

// Fills the two ally tables that BioPage declares: names and bios run in parallel, so the same
// ally id picks a name and its story, with id 0 for Tom and id 7 for Hugbot 3000 in both. A new
// ally needs an entry at the same place in each and a larger array size in the header.
const std::array<const char*, 11> BioPage::names = {
    "Tom", "Nicholas",    "Deadeye", "Grusha", "Desmond",     "Benny",
    "Jen", "Hugbot 3000", "Bhavani", "Dirk",   "Mrs Johnson",
};

// Neighbouring literals join into one story, so the comma ends an entry. Losing one would merge
// two allies, shift the later ones down and leave the last pointer null.
const std::array<const char*, 11> BioPage::bios = {
    "A couch-potato driven to war, Tom picked up a pistol the day the cats took his street. He "
    "has not sat down since.",
    "Afraid of no-one, Nicholas left the force when it would not let him shoot first. Now he "
    "shoots first for Tom.",
    "Mutilated as a child, Deadeye lost an eye to a kitten and swore it would be the last thing "
    "a cat ever took from him.",
    "War-torn and bloodthirsty, Grusha came over the mountains with a heavy gun and no wish to "
    "talk about it.",
    "The other bear on the team, Desmond carries more explosives than sense and hugs everyone "
    "after a battle.",
    "A burly, bearded lumberjack who traded trees for cats. His axe is for work; the big gun is "
    "for fun.",
    "Enlisting in the armed forces at sixteen, Jen has seen every kind of cat and shot most of "
    "them.",
    "Originally a prototype companion robot, Hugbot 3000 was meant to hug. It found a better use "
    "for its arms.",
    "Exiled from her home, Bhavani reads the minds of cats and never likes what she finds there.",
    "On loan from the Dutch military, Dirk has orders to help Tom and an appetite for the job.",
    "A genocidal horsewoman with a soft spot for Tom, Mrs Johnson rides in when she is asked "
    "nicely.",
};
