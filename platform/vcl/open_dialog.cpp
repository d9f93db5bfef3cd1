#include "open_dialog.h"

#include "form_resource.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

TOpenDialog::TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

bool TOpenDialog::Execute() {
    // Without a file name to start from, the dialog opens in the working directory.
    Fl_File_Chooser chooser(".", "*", Fl_File_Chooser::SINGLE,
                            title_.IsEmpty() ? "Open" : title_.c_str());
    chooser.preview(0);
    if (!fileName_.IsEmpty())
        chooser.value(fileName_.c_str());
    chooser.show();
    while (chooser.shown())
        Fl::wait();
    const char* picked = chooser.count() > 0 ? chooser.value() : nullptr;
    if (!picked)
        return false;
    fileName_ = AnsiString(picked);
    return true;
}

void TOpenDialog::ReadProperty(const std::string& name, const PropertyValue& value,
                               FormStreamContext& context) {
    if (name == "FileName")
        fileName_ = AnsiString(value.AsString());
    else if (name == "Title")
        title_ = AnsiString(value.AsString());
    else
        TComponent::ReadProperty(name, value, context);
}
