#pragma once

// How to reach the service desk. The texts come from the text tables, by edition and channel.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class CContact : public Screen {
public:
    static CContact* node();

    ~CContact() override;
    bool init() override;

private:
    void drawString();
    /// For the traditional-Chinese editions.
    void drawString_tw();
    void drawTelephone();
    void drawParagraphs(std::initializer_list<TextId> paragraphs);
};

} // namespace quivane
