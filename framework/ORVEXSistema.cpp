// Global routines over windows, the workstation, files, slips and the Protheus integration.
#include <filesystem>

#include "framework/Instalacao.h"
#include "framework/LiteraisSql.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Xlsx.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/GridView.h"

namespace fs = std::filesystem;

namespace orvex_sistema {

std::unique_ptr<db::Query> NovaQuery() {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    return q;
}

void Mensagem(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
}

bool EhClasse(const ui::Control* c, std::initializer_list<std::string_view> classes) {
    for (auto nome : classes)
        if (c->InheritsFrom(nome)) return true;
    return false;
}

bool EhClasseExata(const ui::Control* c, std::initializer_list<std::string_view> classes) {
    for (auto nome : classes)
        if (c->ClassNameIs(nome)) return true;
    return false;
}

void DefineSomenteLeitura(ui::Control* c, bool somenteLeitura) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(c))
        edit->SetReadOnly(somenteLeitura);
    else if (auto* check = dynamic_cast<ui::DBCheckBox*>(c))
        check->SetReadOnly(somenteLeitura);
    else if (auto* grupo = dynamic_cast<ui::DBRadioGroup*>(c))
        grupo->SetReadOnly(somenteLeitura);
    else if (auto* combo = dynamic_cast<ui::DBComboBox*>(c))
        combo->SetReadOnly(somenteLeitura);
    else if (auto* lookup = dynamic_cast<ui::DBLookupComboBox*>(c))
        lookup->SetReadOnly(somenteLeitura);
}

void DefineTabStop(ui::Control* c, bool tabStop) {
    if (auto* w = dynamic_cast<ui::WinControl*>(c)) w->SetTabStop(tabStop);
}

std::string Aspas(const std::string& texto) { return LiteralTexto(texto); }

// The title's effective account: its correspondent account, else its own, else its bank's.
const char* const kContaEfetivaTitulo =
    "nvl(t.seq_conta_correspondente, nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))";

}  // namespace

// ---- controls and datasets

void HabilitaControles(ui::Control* container, bool habilita) {
    auto* w = dynamic_cast<ui::WinControl*>(container);
    if (!w) return;
    const std::vector<ui::Control*> filhos = w->ChildControls();
    for (ui::Control* c : filhos) {
        if (auto* cw = dynamic_cast<ui::WinControl*>(c); cw && cw->ControlCount() > 0) HabilitaControles(c, habilita);
        if (orvex_sistema::EhClasse(c, {"TEdit", "TDBEdit"})) {
            orvex_sistema::DefineSomenteLeitura(c, !habilita);
        } else if (orvex_sistema::EhClasse(c, {"TCustomEdit", "TcxCustomEdit", "TButton", "TSpeedButton", "TRadioGroup", "TCheckBox",
                                "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit",
                                "TDBLookupComboBox", "TcxGrid", "TcxDBCheckBox"})) {
            c->SetEnabled(habilita);
        }
    }
}

void HabilitaEdicaoControles(ui::Control* container, bool editavel) {
    auto* w = dynamic_cast<ui::WinControl*>(container);
    if (!w) return;
    const std::vector<ui::Control*> filhos = w->ChildControls();
    for (ui::Control* c : filhos) {
        // A container with a single child is not entered.
        if (auto* cw = dynamic_cast<ui::WinControl*>(c); cw && cw->ControlCount() > 1) {
            HabilitaEdicaoControles(c, editavel);
        } else if (orvex_sistema::EhClasse(c, {"TCustomEdit", "TcxCustomEdit"})) {
            HabilitaEdicaoControle(c, editavel);
        } else if (orvex_sistema::EhClasse(c, {"TButton", "TSpeedButton", "TRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup"})) {
            c->SetEnabled(editavel);
        } else if (orvex_sistema::EhClasse(c, {"TcxDBRadioGroup"})) {
            orvex_sistema::DefineSomenteLeitura(c, !editavel);
        } else if (orvex_sistema::EhClasse(c, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"})) {
            HabilitaEdicaoControle(c, editavel);
        }
    }
}

void HabilitaEdicaoControle(ui::Control* controle, bool editavel) {
    if (!controle) return;
    if (!orvex_sistema::EhClasseExata(controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                                  "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
        return;
    const bool memoDoPacote = controle->ClassNameIs("TcxDBMemo");
    if (editavel) {
        if (!memoDoPacote) controle->SetEnabled(true);
        orvex_sistema::DefineSomenteLeitura(controle, false);
        if (!memoDoPacote) orvex_sistema::DefineTabStop(controle, true);
        controle->SetColor(ui::clWhite);
    } else {
        orvex_sistema::DefineSomenteLeitura(controle, true);
        // Memos stay in the tab order so that a locked text can still be scrolled.
        if (!orvex_sistema::EhClasseExata(controle, {"TMemo", "TDBMemo"})) orvex_sistema::DefineTabStop(controle, false);
        controle->SetColor(ui::clMenu);
    }
}

void LiberaEdicaoControle(ui::Control* controle, bool editavel) { HabilitaEdicaoControle(controle, editavel); }

void OrdenaBotoesToolBar(ui::ToolBar& barra) {
    const int total = barra.ControlCount();
    int posicao = 0;
    for (int tag = 0; tag < total; ++tag) {
        for (ui::Control* c : barra.ChildControls()) {
            if (c->Tag() != tag) continue;
            if (c->Visible()) {
                c->SetLeft(posicao);
                posicao += c->Width();
            }
            break;
        }
    }
}

bool DadosAlterados(db::DataSet* query) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    const db::DataSetState estado = query->State();
    for (db::Field* f : query->FieldList()) {
        if (estado == db::DataSetState::Edit && f->Value().AsString() != f->OldValue().AsString()) return true;
        if (estado == db::DataSetState::Insert && !f->IsNull()) return true;
    }
    return false;
}

// ---- workstation, files and programs

std::string NomeEstacao() {
    const std::string cliente = os::GetEnv("ClientName");
    const std::string aparado = core::text::Trim(cliente);
    std::string nome = cliente;
    if (aparado.empty() || aparado == "Console" || aparado == "MS Sans Serif" || core::text::Length(aparado) < 4 ||
        cliente.find('?') != std::string::npos || cliente.find("\xC3\xBF") != std::string::npos) {
        // The computer name as read into a buffer of 16 characters.
        nome = core::text::Copy(os::ComputerName(), 1, 15);
    }
    return core::text::UpperCase(nome);
}

std::string EscolheArquivoExportacao() {
    ui::FileDialogRequest pedido;
    pedido.kind = ui::FileDialogKind::Save;
    pedido.filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS";
    pedido.title = "Exportar dados do grid";
    // The extension of the format offered first; a name typed without one gets it.
    pedido.defaultExt = "xlsx";
    auto escolha = ModuleApplication().GetInteraction().FileDialog(pedido);
    if (!escolha || escolha->empty() || escolha->front().empty()) return "";
    std::string arquivo = escolha->front();
    if (fs::path(arquivo).extension().empty()) arquivo += "." + pedido.defaultExt;
    std::error_code ec;
    if (fs::exists(arquivo, ec) && ui::MessageDlg("Arquivo já existe. Deseja substituí-lo?", ui::MsgDlgType::mtConfirmation,
                                                  ui::mbYesNo, &ModuleApplication()) == ui::mrNo)
        return "";
    return arquivo;
}

void ExportaGrid(ui::cxGrid& grid) {
    const std::string arquivo = EscolheArquivoExportacao();
    if (arquivo.empty()) return;
    const std::string extensao = core::text::UpperCase(fs::path(arquivo).extension().string());
    // Both formats are written as an XLSX workbook under the name asked for.
    if (extensao != ".XLS" && extensao != ".XLSX") throw core::Exception("Extensão de arquivo não suportada!");
    print::Sheet planilha;
    ui::cxGridDBTableView* visao = grid.ActiveView();
    db::DataSet* dados = visao ? visao->DataSet() : nullptr;
    if (visao) {
        std::vector<ui::cxGridDBColumn*> colunas;
        for (int i = 0; i < visao->ColumnCount(); ++i)
            if (visao->Columns(i)->Visible()) colunas.push_back(visao->Columns(i));
        for (auto* c : colunas) planilha.columns.push_back({c->Caption()});
        const int registros = dados && dados->Active() ? dados->RecordCount() : 0;
        for (int r = 1; r <= registros; ++r) {
            std::vector<core::Variant> linha;
            for (auto* c : colunas) linha.push_back(visao->Value(r, *c));
            planilha.rows.push_back(std::move(linha));
        }
    }
    print::WriteXlsx({planilha}, arquivo);
    orvex_sistema::Mensagem("Exportação do grid concluída.", ui::MsgDlgType::mtInformation);
}

void UnePDFs(const std::vector<std::string>& arquivos, const std::string& nome, std::string& caminho) {
    const std::string destino = os::TempFolder() + nome;
    print::PdfSplitMerge componente;
    componente.Merge(arquivos, destino);
    caminho = destino;
}

bool AbreArquivo(const std::string& arquivo) {
    std::error_code ec;
    if (!fs::exists(arquivo, ec)) return false;
    os::ShellOpen(arquivo);
    return true;
}

bool ImprimeArquivo(const std::string& arquivo) {
    std::error_code ec;
    if (!fs::exists(arquivo, ec)) return false;
    os::ShellPrint(arquivo);
    return true;
}

bool ExecutaElevado(const std::string& programa, const std::string& parametros) {
    os::ShellRequest pedido;
    pedido.kind = os::ShellRequest::Kind::Process;
    pedido.command = programa;
    pedido.parameters = parametros;
    pedido.wait = true;
    pedido.minimized = true;
    return os::CurrentShellSink().Run(pedido) != -1;
}

void RegistraDLL(const std::string& /*caminhoRegsvr32*/, const std::string& biblioteca, bool registra, bool avisa) {
    try {
        if (!DLLDisponivel(biblioteca)) return;
        ExecutaElevado("regsvr32", (registra ? "/s " : "/u ") + biblioteca);
        if (avisa) orvex_sistema::Mensagem("DLL " + biblioteca + " registrada com sucesso!", ui::MsgDlgType::mtInformation);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        orvex_sistema::Mensagem("Atenção não foi possível registrar a DLL " + biblioteca + "\r" + e.what(), ui::MsgDlgType::mtError);
    }
}

void InstalaPDFSplitMerge(bool avisa) {
    const fs::path pasta = fs::path(PastaDadosComuns()) / "Tervalia";
    std::error_code ec;
    fs::create_directories(pasta, ec);
    for (const char* arquivo : {"PDFSplitMerge.DLL", "pdfkit.dll"})
        fs::copy_file(PastaPrograma() + arquivo, pasta / arquivo, fs::copy_options::skip_existing, ec);
    RegistraDLL("", (pasta / "PDFSplitMerge.DLL").string(), true, avisa);
}

bool DLLDisponivel(const std::string& biblioteca) {
    std::error_code ec;
    return !biblioteca.empty() && (fs::is_regular_file(biblioteca, ec) || fs::is_regular_file(PastaPrograma() + biblioteca, ec));
}

std::string CaminhoRegsvr32() {
    const std::string caminho = DiretorioSistema() + "/regsvr32.exe";
    std::error_code ec;
    return fs::exists(caminho, ec) ? caminho : "";
}

std::string DiretorioSistema() {
    const std::string pasta = os::GetEnv("ORVEX_SYSTEM_DIR");
    return pasta.empty() ? "/usr/bin" : pasta;
}

std::string PastaDadosComuns() { return PastaEspecial(CSIDL_COMMON_APPDATA); }

std::string PastaEspecial(int pasta) {
    const std::string home = os::GetEnv("HOME");
    auto ou = [](const std::string& valor, const std::string& padrao) { return valor.empty() ? padrao : valor; };
    switch (pasta) {
        case CSIDL_PERSONAL: return home;
        case CSIDL_APPDATA: return ou(os::GetEnv("XDG_CONFIG_HOME"), home.empty() ? "" : home + "/.config");
        case CSIDL_LOCAL_APPDATA: return ou(os::GetEnv("XDG_DATA_HOME"), home.empty() ? "" : home + "/.local/share");
        case CSIDL_COMMON_APPDATA: return ou(os::GetEnv("ProgramData"), "/var/lib");
        default: return "";
    }
}

bool PermiteImprimir(const std::string& /*formulario*/) { return true; }

// ---- slips

bool BoletoHomologado(const std::string& conta, double contaCorrente, double especieCobranca) {
    auto q = orvex_sistema::NovaQuery();
    q->SQL().Add("select versao_patch, nvl(homologado, 0) homologado, chave_boleto");
    q->SQL().Add("  from orvex_fin.homologacao_boleto");
    q->SQL().Add(" where id_especie_cobranca = :id_especie_cobranca");
    q->SQL().Add("   and sequencial_conta_corrente = :sequencial_conta_corrente");
    q->ParamByName("id_especie_cobranca").SetAsFloat(especieCobranca);
    q->ParamByName("sequencial_conta_corrente").SetAsFloat(contaCorrente);
    q->Open();
    // A row that is not approved does not let the slip through either.
    if (!q->IsEmpty() && q->FieldByName("HOMOLOGADO").AsInteger() != 0) return true;
    q->Close();
    std::string texto = "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + conta +
                        ", espécie de cobrança " + core::text::FormatFloat("00000", especieCobranca) +
                        " #VERSAO_SISTEMA" +
                        " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
    texto = SubstituiTexto(texto, "#VERSAO_SISTEMA", "");
    ModuleApplication().MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

bool BoletoTituloLiberado(const std::string& /*origem*/, double tituloReceber) {
    auto q = orvex_sistema::NovaQuery();
    q->SQL().Add("select t.id_especie_cobranca, " + std::string(orvex_sistema::kContaEfetivaTitulo) + " sequencial_conta_corrente,");
    q->SQL().Add("       c.numero_conta || '-' || c.digito_conta conta");
    q->SQL().Add("  from orvex_fin.titulo_receber t");
    q->SQL().Add("  left join orvex_fin.banco b on b.codigo_banco = t.codigo_banco");
    q->SQL().Add("  left join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = " +
                 std::string(orvex_sistema::kContaEfetivaTitulo));
    q->SQL().Add(" where t.sequencial_titulo_receber = :sequencial_titulo_receber");
    q->ParamByName("sequencial_titulo_receber").SetAsFloat(tituloReceber);
    q->Open();
    if (q->IsEmpty()) return false;
    const std::string conta = q->FieldByName("CONTA").AsString();
    const double contaCorrente = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    const double especie = q->FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
    q->Close();
    if (!BoletoHomologado(conta, contaCorrente, especie)) return false;

    q->SQL().Clear();
    q->SQL().Add("select nf.situacao, nf.forma_emissao");
    q->SQL().Add("  from orvex_fin.titulo_receber t, orvex_fin.relacionamento_titulo_receber r,");
    q->SQL().Add("       orvex_mat.nota_saida ns, orvex_nfe.nota_fiscal nf");
    q->SQL().Add(" where t.sequencial_titulo_receber = :sequencial_titulo_receber");
    q->SQL().Add("   and r.sequencial_titulo_receber = t.sequencial_titulo_receber");
    q->SQL().Add("   and ns.sequencial_nota_saida = r.sequencial_nota_saida");
    q->SQL().Add("   and nf.sequencial_nota_saida = ns.sequencial_nota_saida");
    q->ParamByName("sequencial_titulo_receber").SetAsFloat(tituloReceber);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("SITUACAO").AsString() == "A" ||
        q->FieldByName("FORMA_EMISSAO").AsInteger() != 1)
        return true;
    q->Close();
    ModuleApplication().MessageBox("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !",
                                   ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

bool BoletoHomologadoNotaSaida(double notaSaida) {
    std::vector<double> titulos;
    {
        auto q = orvex_sistema::NovaQuery();
        q->SQL().Add("/*PRG# 4405*/");
        q->SQL().Add("select min(t.sequencial_titulo_receber) sequencial_titulo_receber");
        q->SQL().Add("  from orvex_fin.relacionamento_titulo_receber r");
        q->SQL().Add("  join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber");
        q->SQL().Add("  left join orvex_fin.banco b on b.codigo_banco = t.codigo_banco");
        q->SQL().Add(" where r.sequencial_nota_saida = :sequencial_nota_saida");
        q->SQL().Add(" group by t.id_especie_cobranca, " + std::string(orvex_sistema::kContaEfetivaTitulo));
        q->SQL().Add(" order by 1");
        q->ParamByName("sequencial_nota_saida").SetAsFloat(notaSaida);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) titulos.push_back(q->Fields(0).AsFloat());
    }
    bool liberado = true;
    for (double titulo : titulos)
        if (!BoletoTituloLiberado("V", titulo)) liberado = false;
    return liberado;
}

// ---- integration with the Protheus ERP

std::string NomeRecursoProtheus(TRecursoIntegracaoProtheus recurso) {
    static const char* const nomes[] = {"GRUPO",     "FAMILIA",         "PRODUTO",  "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
                                        "ABATE",     "QUARTEIO",        "DESOSSA",  "RECLASSIFICACAO",    "REPROCESSO",
                                        "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO"};
    return nomes[static_cast<int>(recurso)];
}

bool IntegracaoProtheusAtiva() {
    auto q = orvex_sistema::NovaQuery();
    q->SQL().Add("select count(*) quantidade from orvex_mat.integracao_api a");
    q->SQL().Add(" where instr(upper(a.nome), 'PROTHEUS') > 0 and a.url is not null");
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

bool RecursoIntegracaoHabilitado(const std::string& api, const std::string& recurso) {
    auto q = orvex_sistema::NovaQuery();
    q->SQL().Add("select count(*) quantidade");
    q->SQL().Add("  from orvex_mat.integracao_api a, orvex_mat.integracao_recurso r");
    q->SQL().Add(" where r.id_integracao_api = a.id_integracao_api");
    q->SQL().Add("   and instr(upper(a.nome), upper(:api)) > 0 and a.url is not null");
    q->SQL().Add("   and upper(r.nome_recurso) = upper(:recurso)");
    q->ParamByName("api").SetAsString(api);
    q->ParamByName("recurso").SetAsString(recurso);
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus recurso, const std::string& chave, int operacao,
                            const std::string& extra) {
    const std::string nome = NomeRecursoProtheus(recurso);
    try {
        std::string procedimento;
        {
            auto q = orvex_sistema::NovaQuery();
            q->SQL().Add("select r.stored_procedure");
            q->SQL().Add("  from orvex_mat.integracao_api a, orvex_mat.integracao_recurso r");
            q->SQL().Add(" where r.id_integracao_api = a.id_integracao_api");
            q->SQL().Add("   and instr(upper(a.nome), 'PROTHEUS') > 0 and a.url is not null");
            q->SQL().Add("   and upper(r.nome_recurso) = :recurso");
            q->ParamByName("recurso").SetAsString(nome);
            q->Open();
            if (!q->IsEmpty()) procedimento = core::text::Trim(q->Fields(0).AsString());
        }
        if (procedimento.empty()) {
            orvex_sistema::Mensagem("Recurso (" + nome + ") não lozalizado no Console de Integração. Por favor verifique.",
                     ui::MsgDlgType::mtInformation);
            return false;
        }
        const char* letras[] = {"I", "U", "D"};
        const std::string letra = operacao >= 0 && operacao <= 2 ? letras[operacao] : "";
        std::string argumentos = orvex_sistema::Aspas(chave) + "," + orvex_sistema::Aspas(letra);
        if (recurso == TRecursoIntegracaoProtheus::riRECLASSIFICACAO) argumentos += "," + orvex_sistema::Aspas(extra);
        auto q = orvex_sistema::NovaQuery();
        q->SQL().Add(" BEGIN ");
        q->SQL().Add("   " + procedimento + "(");
        q->SQL().Add(argumentos + ");");
        q->SQL().Add("END;");
        q->ExecSQL();
        return true;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        orvex_sistema::Mensagem(e.what(), ui::MsgDlgType::mtInformation);
        return false;
    }
}

// ---- scrambling of slip keys

namespace orvex_sistema {

constexpr int kModulo = 256;

std::string Hex2(int v) {
    static const char* digitos = "0123456789ABCDEF";
    return {digitos[(v >> 4) & 0xF], digitos[v & 0xF]};
}

int LeHex(const std::string& texto) {
    if (texto.empty()) throw core::ConvertError("'" + texto + "' is not a valid integer value");
    int v = 0;
    for (char c : texto) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else throw core::ConvertError("'$" + texto + "' is not a valid integer value");
        v = v * 16 + d;
    }
    return v;
}

}  // namespace

std::string CriptografaTexto(const std::string& modo, const std::string& texto, const std::string& chave) {
    if (modo != "E" && modo != "D") return "";
    if (Instalacao().chaveCriptografia.empty())
        throw core::Exception("A chave de criptografia desta instalação não foi informada.");
    const std::string chaveCompleta = chave + Instalacao().chaveCriptografia;
    size_t p = 0;
    auto proximaChave = [&]() {
        p = p % chaveCompleta.size() + 1;
        return static_cast<unsigned char>(chaveCompleta[p - 1]);
    };
    if (modo == "E") {
        int anterior = static_cast<int>(core::Random(256));
        std::string resultado = orvex_sistema::Hex2(anterior);
        for (unsigned char c : texto) {
            const int v = ((c + anterior) % orvex_sistema::kModulo) ^ proximaChave();
            resultado += orvex_sistema::Hex2(v);
            anterior = v;
        }
        return resultado;
    }
    if (modo == "D") {
        if (texto.size() < 2) return "";
        int anterior = orvex_sistema::LeHex(texto.substr(0, 2));
        std::string resultado;
        for (size_t i = 2; i < texto.size(); i += 2) {
            const int h = orvex_sistema::LeHex(texto.substr(i, 2));
            const int d = h ^ proximaChave();
            const int c = anterior < d ? d - anterior : d + orvex_sistema::kModulo - anterior;
            resultado += static_cast<char>(c & 0xFF);
            anterior = h;
        }
        return resultado;
    }
    return "";
}
