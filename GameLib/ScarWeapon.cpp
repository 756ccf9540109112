#include "ScarWeapon.h"

// The kind has no behaviour of its own; this unit keeps one source per class.
