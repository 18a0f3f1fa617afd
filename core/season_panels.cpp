/*
 * Maps seasons 1 to 4 onto their report panel, text box, Proceed button and heading line. Any
 * other number gives null controls and an empty line.
 */
#include "core/season_panels.h"

namespace qm {

SeasonPanel SeasonPanelOf(Form& w, int season) {
  switch (season) {
    case 1: return {&w.Spring, &w.SpringText, &w.Command5, "The Season is Spring."};
    case 2: return {&w.Summer, &w.SummerText, &w.Command6, "The Season is Summer."};
    case 3: return {&w.Autumn, &w.AutumnText, &w.Command7, "The Season is Autumn."};
    case 4: return {&w.Winter, &w.WinterText, &w.Command8, "The Season is Winter."};
    default: return {nullptr, nullptr, nullptr, ""};
  }
}

}  // namespace qm
