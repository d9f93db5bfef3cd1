#pragma once

#include "control.h"

class Fl_Progress;

// Position always lies within Min..Max; setting it outside moves it to the nearer end.
class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent* Owner);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

private:
    void Show();
    Fl_Progress& Bar() const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
