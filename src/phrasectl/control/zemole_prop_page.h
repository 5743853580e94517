// The control's one property page. It is empty: the control has no properties.
#pragma once

#include "winkit/ole/ole_class.h"
#include "winkit/ole/property_page.h"

class CZEMOLEPropPage final : public COlePropertyPage {
public:
    static const OleClass InitFactory;

    CZEMOLEPropPage();
};
