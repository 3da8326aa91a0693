#include "transport/FretesCTRCComum.h"

#include <cmath>

#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace fretes_ctrc {

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

double Numero(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Texto(const db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(campo);
    return f ? f->AsString() : std::string();
}

double SemHora(core::DateTime d) { return std::floor(d.Value()); }

void Informa(const std::string& mensagem, ui::MsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK, &ModuleApplication());
}

bool Confirma(const std::string& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) == ui::mrYes;
}

EstadoBotoes CalculaBotoes(const EntradaBotoes& e, const EstadoBotoes& atual) {
    EstadoBotoes b;
    const std::string& s = e.situacao;
    b.exclui = s == "P";
    if (e.liberado != 1) {
        b.captionLiberacao = "Libera&r p/ Emissão";
        b.liberaEmissao = true;
    } else {
        b.captionLiberacao = "Libera&r p/ Alteração";
        b.liberaEmissao = e.situacaoCte == "D";
    }
    auto pelaSituacao = [&s](EstadoBotoes& x) {
        x.imprime = s == "P";
        x.libera = s != "P";
        x.cancela = x.manifesto = x.imprimeManifesto = s == "I";
    };
    if (e.utilizaCte != 1) {
        pelaSituacao(b);
        b.visualiza = true;
        return b;
    }
    b.liberaEmissao = true;
    if (e.ambienteCte != 1) {
        pelaSituacao(b);
        b.visualiza = atual.visualiza;
    } else {
        // production: only the print follows nothing and keeps what the last row left
        b.imprime = atual.imprime;
        b.visualiza = b.cancela = b.libera = b.manifesto = b.imprimeManifesto = false;
    }
    return b;
}

ui::Color CorSituacao(const std::string& situacao) {
    if (situacao == "P") return ui::clBlue;
    if (situacao == "I") return ui::clBlack;
    return ui::clRed;
}

namespace comum_modelo {

std::string Bytes(std::initializer_list<int> codigos) {
    std::string s;
    for (int c : codigos) s += static_cast<char>(c);
    return s;
}

// Both jobs offer the plant's own Epson model in the set-up.
print::ModeloImpressora ModeloPersonalizado() {
    print::ModeloImpressora m;
    m.nome = "Modelo Personalizado - (Epson)";
    m.oitavoPolegada = Bytes({27, 48});
    m.sextoPolegada = Bytes({27, 50});
    m.saltoPagina = Bytes({12});
    m.tamanhoPagina = Bytes({27, 67, 66});
    m.negrito = Bytes({27, 69});
    m.italico = Bytes({27, 52});
    m.sublinhado = Bytes({27, 45, 49});
    m.expandido = Bytes({27, 14});
    m.normal10 = Bytes({18, 27, 80});
    m.comp12 = Bytes({18, 27, 77});
    m.comp17 = Bytes({27, 80, 27, 15});
    m.comp20 = Bytes({27, 77, 27, 15});
    m.reset = Bytes({27, 80, 18, 20, 27, 53, 27, 70, 27, 45, 48});
    m.inicializa = Bytes({27, 64});
    return m;
}

}  // namespace comum_modelo
using comum_modelo::ModeloPersonalizado;

void ConfiguraJobFrete(print::TextPrinter& job) {
    job.SetModeloPersonalizado(ModeloPersonalizado());
    job.SetTamanhoQteLinhas(48);
    job.SetTamanhoQteColunas(100);
    job.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    job.SetFonteTamanhoPadrao(print::TamanhoFonte::S10cpp);
    job.SetPortaComunicacao("LPT1");
    job.SetOrientacao(print::Orientacao::Retrato);
    job.SetTitulo("Emissão dos Fretes");
}

void ConfiguraJobManifesto(print::TextPrinter& job) {
    job.SetModeloPersonalizado(ModeloPersonalizado());
    // its preview has no print button
    print::BotoesPreview botoes;
    botoes.imprime = false;
    job.SetBotoesPreview(botoes);
    job.SetTamanhoQteLinhas(51);
    job.SetTamanhoQteColunas(170);
    job.SetTamanhoQteLPP(print::TamanhoLPP::Seis);
    job.SetFonteTamanhoPadrao(print::TamanhoFonte::S20cpp);
    job.SetPortaComunicacao("LPT1");
    job.SetOrientacao(print::Orientacao::Retrato);
    job.SetTitulo("Gerado por RDprint");
}

}  // namespace fretes_ctrc
