#pragma once

class MProject;

// Gives every controlled contact the contact type of the first timer coil or
// overload relay of its tag and number in the project's list (DEFAULT when
// there is none). Run whenever a tag, a number or the list changes.
void deriveContactTypes(MProject& project);
