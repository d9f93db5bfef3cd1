#pragma once

#include "Unit1.h"
#include "modal_driver.h"
#include "scratch_directory.h"
#include "source_grid.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Three electrodes keep a run short; the window does not care how many there are.
inline constexpr const char* kThreeElectrodes = "0 0 1\n1 0 0\n0 1 0.5\n";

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
        while (static_cast<int>(positions.size()) < count && !form->CalcThread->Finished()) {
            if (CheckSynchronize(10)) {
                positions.push_back(form->ProgressBar1->Position());
            }
        }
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
        while (!form->CalcThread->IsTerminated() && !form->CalcThread->Finished()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void WriteSourcePoints() {
        double x[3005], y[3005], z[3005];
        form->MakeSourceGrid(x, y, z);
    }

    void Calculate() { form->CalculateLeadField1->Click(); }

    // The lines of a lead-field file, each split at its tabs; a line that does not end in a tab
    // gets a last field "missing tab".
    static std::vector<std::vector<std::string>> LeadFieldLines(const std::string& text) {
        std::vector<std::vector<std::string>> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> values;
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
                 start = tab + 1) {
                values.push_back(line.substr(start, tab - start));
            }
            if (start != line.size()) {
                values.push_back("missing tab");
            }
            lines.push_back(values);
        }
        return lines;
    }

    static bool Exists(const char* name) { return std::filesystem::exists(name); }

    ModalDriver dialogs;
    std::unique_ptr<TForm1> form;
};
