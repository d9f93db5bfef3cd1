/*
 * Shows the main form and pumps FLTK messages until the terminate flag is set, and turns the
 * exceptions that event dispatch catches into message boxes.
 */
#include "application.h"

#include "form.h"
#include "message_box.h"
#include "synchronize.h"

#include <FL/Fl.H>

#include <new>

namespace {

TApplication theApplication;

} // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// Releases the forms, and with them any worker thread a form still holds.
TApplication::~TApplication() {
    DestroyComponents();
}

void TApplication::Initialize() {
    PrepareMainThreadHandOver();
}

void TApplication::Run() {
    if (!mainForm_)
        return;
    mainForm_->Show();
    while (!terminated_)
        Fl::wait();
}

void TApplication::ShowException(Exception* E) {
    ShowMessageBox(MessageBoxKind::Error, E->Message.c_str());
}

void TApplication::HandleException(TObject*) {
    try {
        // Rethrows the exception in flight so that the clauses below can sort it by type; with
        // none in flight, this ends the program.
        throw;
    } catch (Exception& error) {
        ShowException(&error);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its clause has to stand before that one.
        Exception error("Out of memory");
        ShowException(&error);
    } catch (const std::exception& error) {
        Exception shown(error.what());
        ShowException(&shown);
    } catch (...) {
        Exception shown("");
        ShowException(&shown);
    }
}
