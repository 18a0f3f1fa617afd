#include "qt/main_window.h"

namespace qm {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Quillmere"); }

}  // namespace qm
