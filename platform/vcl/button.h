/*
 * Declares the push button control, which adds a caption and an OnClick event to TControl and
 * reads both from the form resource.
 */
#pragma once

#include "control.h"
#include "events.h"

class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    // What a press of the button does: runs OnClick.
    void Click();

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

    TNotifyEvent OnClick;

private:
    AnsiString caption_;
};
