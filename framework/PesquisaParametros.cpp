#include "framework/PesquisaParametros.h"

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"

core::Variant PesquisaComParametros(const std::string& sql, const ParametrosPesquisa& params, int resultado,
                                    bool palavra) {
    TF_PesquisaGlobal& d = *F_PesquisaGlobal;
    d.Query->Close();
    d.Query->SetDatabaseName("Data_Base");
    d.Query->SQL().SetText(sql);
    for (const auto& [nome, valor] : params) d.Query->ParamByName(nome).SetValue(valor);
    d.ResultField = resultado;
    d.WordSearch = palavra;
    return d.Open();
}
