#include "finance/payables/ArquivoAnexo.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"

namespace pagar {

std::string NomeSeguroAnexo(const std::string& nome) {
    std::string base = nome;
    if (const auto barra = base.find_last_of("/\\"); barra != std::string::npos) base.erase(0, barra + 1);
    for (auto p = base.find(".."); p != std::string::npos; p = base.find("..")) base.erase(p, 2);
    base.erase(std::remove_if(base.begin(), base.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }),
               base.end());
    return base.empty() ? "anexo" : base;
}

std::string PastaAnexos() {
    return os::TempFolder() + "orvex-anexos-" + std::to_string(static_cast<long>(::getpid())) + "/";
}

std::string AbreAnexo(const std::string& sql, const core::Variant& id) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("ID_ANEXO").SetValue(id);
    q.Open();
    if (q.IsEmpty()) return {};
    const std::string pasta = PastaAnexos();
    std::filesystem::create_directories(pasta);
    const std::string caminho = pasta + NomeSeguroAnexo(q.FieldByName("NOME_ARQUIVO").AsString());
    const core::Variant bytes = q.FieldByName("ARQUIVO").Value();
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    if (!out) throw core::Exception("Não foi possível gravar o arquivo " + caminho);
    if (!bytes.IsNull()) {
        const core::Blob b = bytes.AsBlob();
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    out.close();
    os::ShellOpen(caminho);
    return caminho;
}

}  // namespace pagar
