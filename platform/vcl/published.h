#pragma once

#include "events.h"
#include "vcl_exception.h"

#include <functional>
#include <map>
#include <string>

class TComponent;
class TForm;

// The handlers that a form class publishes to its resource, by method name, so that streaming
// can bind "OnClick = Button1Click" to the method of that name.
class PublishedMethods {
public:
    template <class Form>
    PublishedMethods& Add(const std::string& name, void (Form::*method)(TObject*)) {
        notify_[name] = [method](TForm& form, TObject* sender) {
            (static_cast<Form&>(form).*method)(sender);
        };
        return *this;
    }

    template <class Form>
    PublishedMethods& Add(const std::string& name, void (Form::*method)(TObject*, TCloseAction&)) {
        close_[name] = [method](TForm& form, TObject* sender, TCloseAction& action) {
            (static_cast<Form&>(form).*method)(sender, action);
        };
        return *this;
    }

    // Each throws Exception when no method of that name and kind is published.
    TNotifyEvent BindNotify(TForm& form, const std::string& name) const;
    TCloseEvent BindClose(TForm& form, const std::string& name) const;

private:
    std::map<std::string, std::function<void(TForm&, TObject*)>> notify_;
    std::map<std::string, std::function<void(TForm&, TObject*, TCloseAction&)>> close_;
};

// A published field of a form class: the component of that name that streaming made. Declared
// as a member, it is found once the form's base has streamed the resource.
template <class Component> class Published {
public:
    Published(const TComponent* form, const char* name) : component_(Find(form, name)) {}

    Component* operator->() const { return component_; }
    Component& operator*() const { return *component_; }
    operator Component*() const { return component_; }

private:
    static Component* Find(const TComponent* form, const char* name);

    Component* component_;
};

template <class Component>
Component* Published<Component>::Find(const TComponent* form, const char* name) {
    if (auto* component = dynamic_cast<Component*>(form->FindComponent(name))) {
        return component;
    }
    throw Exception(AnsiString(std::string("the form resource has no component ") + name +
                               " of the published type"));
}
