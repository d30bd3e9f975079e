#pragma once

#include "foundation/tables/master_tables.h"

namespace zorvi {

struct CreditData {
    MultiLanguageString MultiLanguageGenreName;
    MultiLanguageString MultiLanguageCreditName;
    std::string URL;
};

/// The credits table, in which the rows of one genre stand together.
struct CreditManager {
    explicit CreditManager(const MasterTables& tables);

    std::vector<CreditData> ListItem;
};

}  // namespace zorvi
