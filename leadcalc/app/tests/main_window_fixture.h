#pragma once

#include "Unit1.h"
#include "lead_field_lines.h"
#include "modal_driver.h"
#include "scratch_directory.h"
#include "source_grid_arrays.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Three electrodes keep a run short; the window does not care how many there are.
inline constexpr const char* kThreeElectrodes = "0 0 1\n1 0 0\n0 1 0.5\n";

// What the status label says when a calculation has completed.
inline const std::string kCompletedText = "Lead Field calculation completed.";

// The main window in a fresh working directory, with its dialogs answered by a driver and its
// worker's synchronised calls run by the test, one at a time.
class MainWindowTest : public ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        form = std::make_unique<TForm1>(nullptr);
    }

    void TearDown() override {
        form.reset();
        ScratchDirectory::TearDown();
    }

    // The action the window's OnClose answers to the caHide that a close box passes.
    TCloseAction CloseAction() {
        TCloseAction action = caHide;
        form->FormClose(form.get(), action);
        return action;
    }

    // Runs count synchronised calls of the worker; the bar's position after each.
    std::vector<int> RunWorkerCalls(int count) {
        std::vector<int> positions;
        while (static_cast<int>(positions.size()) < count && !form->CalcThread->Finished())
            if (CheckSynchronize(10))
                positions.push_back(form->ProgressBar1->Position());
        return positions;
    }

    // Runs the worker's synchronised calls until its thread has ended.
    std::vector<int> RunWorkerToTheEnd() {
        std::vector<int> positions = RunWorkerCalls(kSourceRows + 1);
        form->CalcThread->WaitFor();
        return positions;
    }

    // Waits, without running any synchronised call, until the worker has flagged itself terminated.
    void WaitUntilTerminated() {
        while (!form->CalcThread->IsTerminated() && !form->CalcThread->Finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void WriteSourcePoints() {
        SourceGridArrays arrays;
        form->MakeSourceGrid(arrays.x.data(), arrays.y.data(), arrays.z.data());
    }

    void Calculate() { form->CalculateLeadField1->Click(); }

    static bool Exists(const char* name) { return std::filesystem::exists(name); }

    ModalDriver dialogs;
    std::unique_ptr<TForm1> form;
};
