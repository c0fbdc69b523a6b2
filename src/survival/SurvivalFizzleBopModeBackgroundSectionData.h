#pragma once

#include "survival/SurvivalEasyBackgroundSectionData.h"

// The background pieces of the Fizzlebop cameo run: the run plays on survival easy's terrace
// street, so one table serves both. Should the cameo's pieces ever differ, they get a table of
// their own under this name.
using SurvivalFizzleBopModeBackgroundSectionData = SurvivalEasyBackgroundSectionData;
