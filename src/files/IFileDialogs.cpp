/*
 * Defines the interface's constructor and virtual destructor, both with default behaviour.
 */
#include "files/IFileDialogs.h"

IFileDialogs::IFileDialogs() = default;
IFileDialogs::~IFileDialogs() = default;
