#include "ui/form_design.h"

namespace qm {

// The main menu's instructions, broken by CR LF at fixed places.
const char* const kInstructionsText =
    "Quillmere\r\n"
    "Instructions\r\n"
    "\r\n"
    "There are four seasons.\r\n"
    "\r\n"
    "Each turn opens with a status report of your kingdom, which names the season\r\n"
    "you have entered. Season spells can be cast only in their own season.\r\n"
    "\r\n"
    "There are 48 cards in the deck, and you pick 12 of them each season. In the\r\n"
    "first season you pick from offers of 4 cards, in the next season from the 3\r\n"
    "left unpicked, then from 2, and in the last season the remaining cards are\r\n"
    "dealt out to you. The process starts over each year.\r\n"
    "\r\n"
    "Drag your cards so that they overlap: overlapping cards make a chain. A chain\r\n"
    "whose cards are all of one element, or all of one time of day, makes a spell,\r\n"
    "and a chain of the current season makes a season spell. Cards that make no\r\n"
    "chain become rogue and cause unpredictable spells.\r\n"
    "\r\n"
    "Be careful not to overlap spell chains.\r\n"
    "\r\n"
    "When you are done click the Cast button. A spy spell shows you information\r\n"
    "about the enemy, and gives you a chance to change your cards before the\r\n"
    "kingdoms screen.\r\n"
    "\r\n"
    "The Kingdoms Screen\r\n"
    "The spells play out on the kingdoms screen. Some spells can be controlled\r\n"
    "after they are cast: clicking the kingdom a spell affects ends the spell. The\r\n"
    "End Turn button comes up when all spells are done. You can send your army off\r\n"
    "with the march button.\r\n"
    "\r\n"
    "Resource Management \r\n"
    "You can trade items by clicking the arrows. \r\n"
    "\r\n"
    "Winning the Game \r\n"
    "You win when the other kingdom has no more people, or you army beats their army.";

}  // namespace qm
