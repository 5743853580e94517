#include "phrasectl/control/zemole_prop_page.h"

#include "phrasectl/common/resource.h"
#include "zemole.h"

const OleClass CZEMOLEPropPage::InitFactory{
    .classId = CLSID_ZEMOLEPropPage,
    .progId = "ZEMOLE.ZEMOLEPropPage.1",
    .typeName = IDS_PAGE_NAME,
    .create = [] { return ComPtr<IUnknown>(new CZEMOLEPropPage); },
};

CZEMOLEPropPage::CZEMOLEPropPage() : COlePropertyPage(IDD_PROPERTY_PAGE, IDS_PAGE_CAPTION) {}
