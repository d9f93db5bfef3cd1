/*
 * Builds a window from a form resource and runs it. Stream parses the text, reads the form's own
 * properties, makes the children depth first, runs the postponed references and finally calls
 * Loaded on each component. StreamContext carries the method table and the current line through
 * this, so that errors can name the line at fault. A menu bar shifts the controls down while their
 * client coordinates stay the same, and Close asks OnClose before it hides the window.
 */
#include "form.h"

#include "application.h"
#include "component_classes.h"
#include "control.h"
#include "form_stream_context.h"
#include "menu.h"
#include "open_dialog.h"
#include "timer.h"
#include "vcl_exception.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/x.H>

#include <cstdlib>
#include <set>

namespace {

constexpr int kMenuBarHeight = 25;

// Properties of the look, which FLTK draws its own way: read, and otherwise left alone.
const std::set<std::string> kIgnoredFormProperties = {
    "Color",          "Font.Charset",  "Font.Color", "Font.Name",
    "OldCreateOrder", "PixelsPerInch", "TextHeight",
};
const std::set<std::string> kIgnoredFormSets = {"BorderIcons", "Font.Style"};

class StreamContext : public FormStreamContext {
public:
    StreamContext(TForm& form, const PublishedMethods& methods) : form_(form), methods_(methods) {}

    TNotifyEvent NotifyEvent(const PropertyValue& methodName) override {
        return methods_.BindNotify(form_, methodName.AsIdentifier());
    }

    TCloseEvent CloseEvent(const PropertyValue& methodName) override {
        return methods_.BindClose(form_, methodName.AsIdentifier());
    }

    // Keeps the line with the request, because line_ has moved on by the time the fixups run. A
    // resolve must not call Fixup itself: that would grow the list RunFixups is iterating.
    void Fixup(std::function<void()> resolve) override {
        fixups_.push_back({std::move(resolve), line_});
    }

    TComponent& Reference(const PropertyValue& componentName) override {
        const std::string& name = componentName.AsIdentifier();
        TComponent* component = form_.FindComponent(AnsiString(name));
        if (!component)
            throw Exception(AnsiString("no component named " + name));
        return *component;
    }

    void Read(TComponent& component, const FormProperty& property) {
        line_ = property.value.line;
        try {
            component.ReadProperty(property.name, property.value, *this);
        } catch (const Exception& error) {
            throw FormTextError(line_, error.Message.str());
        }
    }

    // The form owns every component made here, however deeply nested, so a name must be unique
    // across the whole form; the enclosing object only learns of the component through
    // InsertChild.
    void Make(const FormObject& object, TComponent& enclosing) {
        if (form_.FindComponent(AnsiString(object.name)))
            throw FormTextError(object.line, "a second component named " + object.name);
        TComponent* component = nullptr;
        try {
            component = CreateComponent(object.className, &form_);
            // The name is set before InsertChild, whose error message uses it; the properties
            // follow after, when a control already has its parent and font size.
            component->SetName(AnsiString(object.name));
            enclosing.InsertChild(component);
        } catch (const Exception& error) {
            throw FormTextError(object.line, error.Message.str());
        }
        for (const FormProperty& property : object.properties)
            Read(*component, property);
        for (const FormObject& child : object.children)
            Make(child, *component);
    }

    void RunFixups() {
        for (const auto& fixup : fixups_) {
            try {
                fixup.resolve();
            } catch (const Exception& error) {
                throw FormTextError(fixup.line, error.Message.str());
            }
        }
    }

private:
    struct PendingFixup {
        std::function<void()> resolve;
        int line;
    };

    TForm& form_;
    const PublishedMethods& methods_;
    std::vector<PendingFixup> fixups_;
    int line_ = 0;
};

} // namespace

// Widgets belong to their controls, so the window lets go of them instead of deleting them.
class TForm::FormWindow : public Fl_Double_Window {
public:
    explicit FormWindow(TForm& form) : Fl_Double_Window(form.clientWidth_, form.clientHeight_) {
        // A new FLTK window is the current group and would adopt widgets made after it.
        end();
        callback(CloseRequested, &form);
    }

    ~FormWindow() override {
        while (children() > 0)
            remove(child(0));
    }

private:
    static void CloseRequested(Fl_Widget*, void* data) {
        // FLTK also closes a window on Escape; a form closes only from its close box.
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
            return;
        auto* form = static_cast<TForm*>(data);
        // An exception from OnClose is shown by DispatchEvent and skips hide(), so the window
        // stays open.
        DispatchEvent([form] { form->Close(); });
    }
};

TForm::TForm(TComponent* Owner, const FormResource& resource, const PublishedMethods& methods)
    : TComponent(Owner) {
    fl_open_display();
    window_ = std::make_unique<FormWindow>(*this);
    try {
        Stream(resource, methods);
    } catch (const Exception& error) {
        // ~TForm does not run when the constructor throws, and the window would then go before
        // ~TComponent releases the controls.
        DestroyComponents();
        throw Exception(
            AnsiString(std::string("form resource ") + resource.name + ", " + error.Message.str()));
    }
}

TForm::~TForm() {
    // The controls have to go while window_ still exists, as they mark their area in it.
    DestroyComponents();
}

void TForm::Show() {
    FitWindow();
    window_->show();
}

void TForm::Close() {
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    window_->hide();
    if (Application->MainForm() == this)
        Application->Terminate();
}

bool TForm::Visible() const {
    // False for a minimised window too, which FLTK reports as shown but not visible.
    return window_->shown() && window_->visible();
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    window_->copy_label(caption_.c_str());
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    FitWindow();
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    // The bar is made on the first call and reused for later menus; from then on ClientTop gives
    // 25 instead of 0.
    if (!menuBar_) {
        menuBar_ = MakeWidget<Fl_Menu_Bar>();
        menuBar_->textsize(fontSize_);
        window_->insert(*menuBar_, 0);
        // The controls keep their client coordinates, now below the bar.
        for (int i = 0; i < ComponentCount(); ++i) {
            if (auto* control = dynamic_cast<TControl*>(Components(i))) {
                control->SetBounds(control->Left(), control->Top(), control->Width(),
                                   control->Height());
            }
        }
    }
    menu_->ShowIn(menuBar_.get());
    FitWindow();
}

int TForm::ClientTop() const {
    return menuBar_ ? kMenuBarHeight : 0;
}

void TForm::AddWidget(Fl_Widget& widget) {
    window_->add(widget);
}

Fl_Window* TForm::Window() const {
    return window_.get();
}

void TForm::ReadProperty(const std::string& name, const PropertyValue& value,
                         FormStreamContext& context) {
    if (name == "Left") {
        // Only stored here, like Top and BorderStyle; the next FitWindow applies it, at the latest
        // the one in Show.
        left_ = value.AsInteger();
    } else if (name == "Top") {
        top_ = value.AsInteger();
    } else if (name == "ClientWidth") {
        SetClientSize(value.AsInteger(), clientHeight_);
    } else if (name == "ClientHeight") {
        SetClientSize(clientWidth_, value.AsInteger());
    } else if (name == "BorderStyle") {
        const std::string& style = value.AsIdentifier();
        if (style != "bsSingle" && style != "bsSizeable")
            throw Exception(AnsiString("unknown border style " + style));
        sizeable_ = style == "bsSizeable";
    } else if (name == "Caption") {
        SetCaption(AnsiString(value.AsString()));
    } else if (name == "Font.Height") {
        // A negative height is the character height in pixels.
        fontSize_ = std::abs(value.AsInteger());
    } else if (name == "Menu") {
        // The form's properties are read before its components exist, so the menu is looked up
        // later. The lambda copies the property value but refers to the context, which lives in
        // Stream until the fixups have run.
        context.Fixup([this, &context, value] {
            auto* menu = dynamic_cast<TMainMenu*>(&context.Reference(value));
            if (!menu)
                throw Exception(AnsiString(value.text + " is no main menu"));
            SetMenu(menu);
        });
    } else if (name == "OnClose") {
        OnClose = context.CloseEvent(value);
    } else if (kIgnoredFormSets.count(name) > 0) {
        value.AsSet();
    } else if (kIgnoredFormProperties.count(name) > 0) {
        return;
    } else {
        TComponent::ReadProperty(name, value, context);
    }
}

void TForm::InsertChild(TComponent* child) {
    // A control is put into the window. Main menus, open dialogs and timers need nothing more, as
    // the form already owns them; a TMenuItem directly under the form is refused.
    if (auto* control = dynamic_cast<TControl*>(child))
        control->SetParent(this);
    else if (!dynamic_cast<TMainMenu*>(child) && !dynamic_cast<TOpenDialog*>(child) &&
             !dynamic_cast<TTimer*>(child))
        TComponent::InsertChild(child);
}

void TForm::Stream(const FormResource& resource, const PublishedMethods& methods) {
    const FormObject root = ParseFormResource(resource.text);
    SetName(AnsiString(root.name));
    StreamContext context(*this, methods);
    // The form comes first because SetParent copies the current font size to each control, and a
    // later change would not reach them.
    for (const FormProperty& property : root.properties)
        context.Read(*this, property);
    for (const FormObject& child : root.children)
        context.Make(child, *this);
    context.RunFixups();
    for (int i = 0; i < ComponentCount(); ++i)
        Components(i)->Loaded();
}

void TForm::FitWindow() {
    // With the default client area of 300 by 200 and a menu bar, the window is 300 by 225.
    const int height = clientHeight_ + ClientTop();
    window_->resize(left_, top_, clientWidth_, height);
    if (menuBar_)
        menuBar_->size(clientWidth_, kMenuBarHeight);
    // A minimum alone leaves the size free; an equal minimum and maximum fix it.
    if (sizeable_)
        window_->size_range(1, 1);
    else
        window_->size_range(clientWidth_, height, clientWidth_, height);
}
