#include "pickups/PickupSettings.h"

// Every survival run drops all kinds alike; only easy is stingier with them.
const PickupSettings PickupSettings::survivalEasy = PickupSettings::everyKind(0.03f);
const PickupSettings PickupSettings::survivalNormal = PickupSettings::everyKind(0.1f);
const PickupSettings PickupSettings::survivalHard = PickupSettings::everyKind(0.1f);
