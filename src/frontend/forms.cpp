/*
 * Creates the forms, lists them and destroys them. Create stores each new form in its global
 * pointer and records it in both created and order.
 */
#include "frontend/forms.h"

#include <functional>

#include "display/game_forms.h"
#include "frontend/menu_forms.h"
#include "frontend/u00_meni.h"
#include "frontend/u04_side.h"
#include "frontend/u130_tekst.h"
#include "frontend/u_fkara.h"

namespace {

struct Created {
  Form* form;
  std::function<void()> forget;  // clears the instance variable
};
std::vector<Created> created;
std::vector<Form*> order;

template <typename T>
void Create(T*& instance) {
  instance = new T;
  // The closure keeps a reference to the pointer, so Create must be given a variable that outlives
  // the list, such as a global.
  created.push_back({instance, [&instance] { instance = nullptr; }});
  order.push_back(instance);
}

}  // namespace

void CreateForms() {
  if (!created.empty()) return;
  Create(F2_MENI);
  Create(F0_KARA);
  Create(F6_KUPI);
  Create(Form1);
  Create(Fservis);
  Create(F04_SIDE);
  Create(F08_UVOD);
  Create(F85_KRAJ);
  Create(F90_FLOTA);
  Create(F70_PORUKA);
  Create(F95_HQ);
  Create(F88_SKOR);
  Create(F130_TEKST);
  Create(FTUTOR);
  Create(FSUBMIT);
  Create(F_JPG);
}

// Deletes in reverse order of creation. Both lists end empty, so CreateForms could run again.
void DestroyForms() {
  for (auto it = created.rbegin(); it != created.rend(); ++it) {
    delete it->form;
    it->forget();
  }
  created.clear();
  order.clear();
}

const std::vector<Form*>& CreatedForms() { return order; }
