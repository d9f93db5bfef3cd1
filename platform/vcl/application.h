#pragma once

#include "component.h"
#include "vcl_exception.h"

class TForm;

// The program's application object: it holds the forms, runs the message loop and shows the
// exceptions that reach it.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Prepares the hand-over from worker threads to this, the main thread.
    void Initialize();
    // Makes a form owned by the application; the first one made becomes the main form.
    template <class Form> void CreateForm(Form** reference) {
        *reference = new Form(this);
        if (!mainForm_)
            mainForm_ = *reference;
    }
    // Shows the main form and handles messages until the application is terminated.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return mainForm_; }

    // The box with the exception's message.
    void ShowException(Exception* E);
    // Shows the exception being handled; only valid inside a catch block.
    void HandleException(TObject* Sender);

private:
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;
