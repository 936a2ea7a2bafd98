#pragma once
// The sixteen forms of the game, created once in a fixed order, the main menu first,
// and kept until the program ends.
#include <vector>

class Form;

void CreateForms();
void DestroyForms();

// The forms in the order they were created.
const std::vector<Form*>& CreatedForms();
