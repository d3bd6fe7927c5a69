#include "editor/MDialog2.h"

void MDialog2::showShortedDialog(ViewController*) {}
