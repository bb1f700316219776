#pragma once
// The game's side of the publisher events: the progress record of the current scene's game
// manager, the latest bonus result and the review flags; and the senders of the subsystems
// that report their own events (ball, bonus stage), routed through PublisherEvents so that
// every custom event carries the level being played; the level-flow interstitials go to the
// ads manager when there is one; the review prompt opens the in-game review card.

namespace Game::Content {

// Installs the link, the senders and the review flow once per process (RegisterGameContent).
void InstallPublisherEvents();

}  // namespace Game::Content
