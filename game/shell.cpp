/*
 * Handles the main window's life and menu. Loading reads the decks and starts the intro movie, and
 * its "clicked" command reveals the menu buttons. A new game resets both kingdoms and runs player
 * 1's first turnover. Closing is refused while a spell movie shows on a visible kingdom screen.
 */
#include "game/shell.h"

#include "cards/deck.h"
#include "game/events.h"
#include "game/season_turnover.h"

namespace qm {

void MainWindowLoad(Game& game) {
  LoadDecks(game);
  StartMovie(game, game.w.intro, 0, 0, 12000, 8500, "intro.swf");
}

void IntroFSCommand(Game& game, const std::string& command) {
  if (command != "clicked") return;
  Form& w = game.w;
  w.intro.Visible = false;
  w.intro.Playing = false;
  w.Command1.Visible = true;
  w.Spelltest.Visible = true;
  w.Text1.Visible = true;
}

void Command1Click(Game& game) {
  Form& w = game.w;
  w.MainMenu.Visible = false;
  w.Command1.Visible = false;
  w.Spelltest.Visible = false;
  InitKingdoms(game.s);
  // Player2Turn 0 makes this turnover player 1's, and it advances season 0 to spring.
  game.s.Player2Turn = 0;
  SeasonTurnover(game);
  game.s.GameMode = 1;
}

void Command2Click(Game& game) {
  Form& w = game.w;
  w.GameOver.Visible = false;
  w.MainMenu.Visible = true;
  w.Spelltest.Visible = true;
  w.Command1.Visible = true;
}

void ExitdoClick(Game& game) { RequestClose(game); }

bool MainWindowUnload(Game& game) {
  game.s.SpellBusy = 0;
  game.s.QueuePos = 79;
  // Only a movie the player can see and click holds the window open.
  if (game.w.SpellEarthTideEffect.Visible && game.w.Kingdom.Visible) {
    game.p.MsgBox("Please click on active spells, and then exit.");
    return true;
  }
  return false;
}

void MainWindowTerminate(Game& game) { game.s.SpellBusy = 0; }

}  // namespace qm
