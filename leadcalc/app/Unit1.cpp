#include "Unit1.h"

#include "calculation_failure.h"
#include "lead_field_run.h"
#include "model_numbers.h"
#include "progress_step.h"
#include "source_grid.h"

TForm1* Form1;

namespace {

const char* const kMissingElectrodeFile = "The electrode file does not exist.";
const char* const kMissingSourcePointFile =
    "The source-point file \"corti123.dat\" does not exist.";

PublishedMethods TForm1Methods() {
    return PublishedMethods()
        .Add("Button2Click", &TForm1::Button2Click)
        .Add("Button1Click", &TForm1::Button1Click)
        .Add("LoadElectrodeFile1Click", &TForm1::LoadElectrodeFile1Click)
        .Add("CalculateLeadField1Click", &TForm1::CalculateLeadField1Click)
        .Add("Timer1Timer", &TForm1::Timer1Timer)
        .Add("FormClose", &TForm1::FormClose);
}

} // namespace

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, TFORM1, TForm1Methods()), ElectrodeFileName("D:\\ele129.dat") {}

// Only reachable from the hidden button "ok". Without the existence checks, the run would read
// a missing file; it says which file is missing instead and writes no result.
void TForm1::Button2Click(TObject*) {
    if (ElectrodeFileName == "")
        return;
    if (!FileExists(ElectrodeFileName.str())) {
        ShowMessage(kMissingElectrodeFile);
        return;
    }
    if (!FileExists(kSourcePointFile)) {
        ShowMessage(kMissingSourcePointFile);
        return;
    }
    CalculateLeadField(0, ElectrodeFileName);
}

void TForm1::Button1Click(TObject*) {
    PickElectrodeFile();
    Label3->SetCaption("");
    ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TForm1::LoadElectrodeFile1Click(TObject*) {
    PickElectrodeFile();
}

void TForm1::CalculateLeadField1Click(TObject*) {
    if (!FileExists(ElectrodeFileName.str())) {
        ShowMessage(kMissingElectrodeFile);
        return;
    }
    Label3->SetCaption("Running......Please Wait.");
    Label3->Refresh();
    File1->SetEnabled(false);
    double x[kGridArrayLength];
    double y[kGridArrayLength];
    double z[kGridArrayLength];
    // Without a source-point file of its own, the worker would compute from a stale one or none.
    if (const auto failure = FailureOf([&] { MakeSourceGrid(x, y, z); })) {
        ShowCalculationFailed(*Label3, *File1, *failure);
        return;
    }
    CalcThread = std::make_unique<Thread_Cal>(true, ElectrodeFileName, ProgressBar1, Label3, File1);
    CalcThread->SetPriority(tpHighest);
    CalcThread->Resume();
}

void TForm1::Timer1Timer(TObject*) {
    StepProgressBar(*ProgressBar1);
}

void TForm1::FormClose(TObject*, TCloseAction& Action) {
    if (!CalcThread)
        return;
    Action = CalcThread->IsTerminated() ? caFree : caNone;
}

// A cancel takes the dialog's name all the same: the one picked last, or none before the first.
void TForm1::PickElectrodeFile() {
    OpenDialog1->Execute();
    ElectrodeFileName = OpenDialog1->FileName();
    Edit2->SetText(ElectrodeFileName);
}

void TForm1::MakeSourceGrid(double* x, double* y, double* z) {
    ::MakeSourceGrid(x, y, z);
}

void TForm1::CalculateLeadField(int, AnsiString FileName) {
    ::CalculateLeadField(
        FileName.str(),
        [this] {
            StepProgressBar(*ProgressBar1);
            ProgressBar1->Refresh();
        },
        SourcePointFileAfterRun::Keep);
}
