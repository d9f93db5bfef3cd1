#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// While it lives, answers each modal window from inside the message loop that the window runs,
// as a user would: message boxes are noted and closed with their button, file choosers get the
// answers queued for them (Cancel when none is left). The tests drive the real dialogs.
class ModalDriver {
public:
    ModalDriver() { Fl::add_timeout(kPollSeconds, Poll, this); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
    ~ModalDriver() { Fl::remove_timeout(Poll, this); }

    // Types path into the next file chooser and presses OK; an empty path presses Cancel.
    void AnswerOpenDialog(const std::string& path) { dialogAnswers_.push_back(path); }

    std::vector<std::string> messages;
    // The labels of the buttons each message box showed, in order.
    std::vector<std::vector<std::string>> messageButtons;
    std::vector<std::string> messageTitles;
    // Called while each message box is up, before it is closed.
    std::function<void()> whileMessageShown;

private:
    static constexpr double kPollSeconds = 0.01;

    static void Poll(void* data) {
        auto* driver = static_cast<ModalDriver*>(data);
        Fl::repeat_timeout(kPollSeconds, Poll, driver);
        Fl_Window* window = Fl::modal();
        if (!window || !window->shown())
            return;
        if (!Find(*window,
                  [](Fl_Widget& w) { return dynamic_cast<Fl_File_Browser*>(&w) != nullptr; })) {
            driver->messages.push_back(MessageText(*window));
            driver->messageButtons.push_back(ButtonLabels(*window));
            driver->messageTitles.emplace_back(window->label() ? window->label() : "");
            if (driver->whileMessageShown)
                driver->whileMessageShown();
            window->hide();
            return;
        }
        std::string path;
        if (!driver->dialogAnswers_.empty()) {
            path = driver->dialogAnswers_.front();
            driver->dialogAnswers_.pop_front();
        }
        Fl_Widget* button;
        if (path.empty()) {
            button = Find(
                *window,
                [](Fl_Widget& w) {
                    return dynamic_cast<Fl_Button*>(&w) && w.label() &&
                           std::strcmp(w.label(), fl_cancel) == 0;
                });
        } else {
            static_cast<Fl_File_Chooser*>(window->user_data())->value(path.c_str());
            button = Find(*window, [](Fl_Widget& w) {
                return dynamic_cast<Fl_Return_Button*>(&w) != nullptr;
            });
        }
        button->do_callback();
    }

    // The message box shows an icon letter and the message; the message has the wider box.
    static std::string MessageText(Fl_Window& window) {
        Fl_Widget* message = nullptr;
        for (int i = 0; i < window.children(); ++i) {
            Fl_Widget* child = window.child(i);
            if (!dynamic_cast<Fl_Button*>(child) && (!message || child->w() > message->w()))
                message = child;
        }
        return message && message->label() ? message->label() : "";
    }

    static std::vector<std::string> ButtonLabels(Fl_Window& window) {
        std::vector<std::string> labels;
        for (int i = 0; i < window.children(); ++i) {
            Fl_Widget* child = window.child(i);
            if (dynamic_cast<Fl_Button*>(child) && child->visible() && child->label())
                labels.emplace_back(child->label());
        }
        return labels;
    }

    static Fl_Widget* Find(Fl_Group& group, const std::function<bool(Fl_Widget&)>& matches) {
        for (int i = 0; i < group.children(); ++i) {
            Fl_Widget* child = group.child(i);
            if (matches(*child))
                return child;
            if (Fl_Group* inner = child->as_group()) {
                if (Fl_Widget* found = Find(*inner, matches))
                    return found;
            }
        }
        return nullptr;
    }

    std::deque<std::string> dialogAnswers_;
};
