/*
 * Holds the program's one network pointer without owning it, so its setter must reset it.
 */
#include "platform/services/ads/ad_mediation.h"

namespace platform {

namespace {
AdMediation* gCurrent = nullptr;
}

AdMediation* AdMediation::Current() { return gCurrent; }

void AdMediation::SetCurrent(AdMediation* network) { gCurrent = network; }

}  // namespace platform
