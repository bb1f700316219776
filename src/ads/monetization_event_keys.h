#pragma once
// The advertising's event names live with the publisher events' catalogues.

#include "remote/publisher_events/monetization_event_keys.h"
