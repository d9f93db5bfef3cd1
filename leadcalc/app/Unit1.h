#pragma once

#include "Unit_thread.h"
#include "vcl.h"

#include <memory>

extern const FormResource TFORM1;

// The main window: pick an electrode file, start a calculation on a worker, watch it, and close
// the window only when no calculation runs.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);

    // Published: the components of the form resource, and the handlers it binds by name.
    Published<TEdit> Edit1{this, "Edit1"};
    Published<TLabel> Label1{this, "Label1"};
    Published<TOpenDialog> OpenDialog1{this, "OpenDialog1"};
    Published<TButton> Button1{this, "Button1"};
    Published<TEdit> Edit2{this, "Edit2"};
    Published<TLabel> Label2{this, "Label2"};
    Published<TButton> Button2{this, "Button2"};
    Published<TMainMenu> MainMenu1{this, "MainMenu1"};
    Published<TMenuItem> File1{this, "File1"};
    Published<TMenuItem> LoadElectrodeFile1{this, "LoadElectrodeFile1"};
    Published<TMenuItem> CalculateLeadField1{this, "CalculateLeadField1"};
    Published<TProgressBar> ProgressBar1{this, "ProgressBar1"};
    Published<TLabel> Label3{this, "Label3"};
    Published<TTimer> Timer1{this, "Timer1"};
    void Button2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void LoadElectrodeFile1Click(TObject* Sender);
    void CalculateLeadField1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void MakeSourceGrid(double* x, double* y, double* z);
    // The calculation on the main thread, which steps the bar itself; the callers pass 0 for the
    // electrode count, which the run finds itself.
    void CalculateLeadField(int ElectrodeCount, AnsiString FileName);

    // The worker of the last calculation. A new calculation releases the one it replaces, and
    // the window releases the last one as it goes, each once its thread has ended.
    std::unique_ptr<Thread_Cal> CalcThread;
    AnsiString ElectrodeFileName;

private:
    // The steps that both ways of opening an electrode file share.
    void PickElectrodeFile();
};

extern TForm1* Form1;
