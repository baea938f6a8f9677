#pragma once
#include "edit/EditSheet.h"
#include "beside/BesideWork.h"

// An editing sheet's two buttons, as the tests press them.
struct EditSheet::Access {
    EditSheet& w;
    QPushButton*& ActionButton() { return w.ActionButton; }
    QPushButton*& CancelButton() { return w.CancelButton; }
    BesideWork* Working() { return w.Working(); }
};
