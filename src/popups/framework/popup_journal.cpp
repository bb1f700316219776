/*
 * Holds the process's single journal, created on first use.
 */
#include "popups/framework/popup_journal.h"

namespace Game {

PopupJournal& PopupJournal::Process() {
    static PopupJournal journal;
    return journal;
}

}  // namespace Game
