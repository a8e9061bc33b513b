/*
 * Fills the card by looking up the current opponent's object name among the fighter definitions;
 * with no opponent or an unknown name, the card keeps what it showed before.
 */
#include "content/detail/PauseOpponentCard.h"

#include "content/FighterBlueprints.h"
#include "content/FighterPortraits.h"
#include "game/Opponentspawnpoint_myown.h"

namespace content {

void PauseOpponentCard::Refresh() {
    engine::GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
    const FighterDefinition* fighter = opponent ? FighterOfObjectName(opponent->name) : nullptr;
    if (!fighter) return;
    if (name) name->text = fighter->displayName;
    if (portrait) portrait->sprite = FighterPortrait(*fighter);
}

}  // namespace content
