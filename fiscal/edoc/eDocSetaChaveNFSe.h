#pragma once
// The NFS-e key a municipality issued for an RPS but did not send back, typed by the clerk and
// written with its protocol into the outside e-document server's NFS-e table, so that the
// server treats the RPS as sent. Shown by the manager's NFS-e send, once per RPS.
#include <memory>

#include "fiscal/edoc/eDocSetaChaveNFSe.members.h"
#include "framework/Filter.h"

namespace db {
class Database;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_eDocSetaChaveNFSe : public TFilter, public forms::eDocSetaChaveNFSeMembers {
public:
    explicit TF_eDocSetaChaveNFSe(ui::Component* owner);
    ~TF_eDocSetaChaveNFSe() override;
    ORVEX_CLASS("TF_eDocSetaChaveNFSe", TFilter)
    static const ui::HandlerTable& Handlers();

    void B_OKClick(ui::Component* Sender);

    // The data source "EdocNFSe" of the workstation: a session of its own, opened at the first
    // OK and closed with the window; no login of its own is kept here.
    std::unique_ptr<db::Database> Database1;
};
