#include "Unit1.h"

// The program's entry: the main window runs until it is closed. An exception that gets this
// far is shown in the application's box, and the program still ends normally.
int main() {
    try {
        Application->Initialize();
        Application->CreateForm(&Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
