/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, while ReadProperty and InsertChild here reject whatever no derived class took.
 */
#include "component.h"

#include "vcl_exception.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    // Each delete shrinks the list, because ~TComponent erases the component from its owner; of A,
    // B and C, made in that order, C goes first.
    while (!components_.empty())
        delete components_.back();
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
    for (TComponent* component : components_)
        if (component->Name() == name)
            return component;
    return nullptr;
}

void TComponent::ReadProperty(const std::string& name, const PropertyValue&, FormStreamContext&) {
    throw Exception(AnsiString(Name().str() + " has no property " + name));
}

void TComponent::InsertChild(TComponent* child) {
    throw Exception(AnsiString(Name().str() + " cannot hold " + child->Name().str()));
}
