#include "bankfiles/remittance/Remessa.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/LockBusy.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"

namespace fs = std::filesystem;
namespace text = core::text;

TArquivoRemessa ArquivoRemessa;
double QtdeDetalhes = 0;
double& QtdeDetalhesRemessa = QtdeDetalhes;
int ErroRemessa = 0;

// ---- the file

TArquivoRemessa::~TArquivoRemessa() {
    if (arquivo_) std::fclose(arquivo_);
}

void TArquivoRemessa::AssignFile(const std::string& caminho) { caminho_ = caminho; }

void TArquivoRemessa::Rewrite() {
    if (arquivo_) std::fclose(arquivo_);
    buffer_.clear();
    linhas_ = 0;
    falhou_ = false;
    arquivo_ = std::fopen(caminho_.c_str(), "wb");
    if (!arquivo_) throw core::Exception("I/O error 5: não foi possível criar o arquivo " + caminho_);
}

void TArquivoRemessa::WriteLn(std::string_view linha) {
    if (!arquivo_) throw core::Exception("I/O error 103: arquivo não aberto");
    // Plain ASCII is the same in Windows-1252.
    if (std::all_of(linha.begin(), linha.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        buffer_ += linha;
    else
        buffer_ += text::ToAnsi(linha);
    buffer_ += "\r\n";
    ++linhas_;
    if (buffer_.size() >= 1 << 16) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), arquivo_) != buffer_.size()) falhou_ = true;
        buffer_.clear();
        if (falhou_) throw core::Exception("I/O error 101: falha ao gravar " + caminho_);
    }
}

void TArquivoRemessa::CloseFile() {
    if (!arquivo_) return;
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), arquivo_) != buffer_.size()) falhou_ = true;
    buffer_.clear();
    if (std::fflush(arquivo_) != 0) falhou_ = true;
    if (std::fclose(arquivo_) != 0) falhou_ = true;
    arquivo_ = nullptr;
    if (falhou_) throw core::Exception("I/O error 101: falha ao gravar " + caminho_);
}

// ---- filling routines

int Digito_Codigo_Barras(std::string_view codigoBarras) {
    std::string codigo = PrimeirosCaracteres(text::Trim(codigoBarras), 44);
    while (ComprimentoCaracteres(codigo) < 44) codigo += '0';
    // Characters, not bytes: a non-ASCII character is one position and counts as 0.
    std::vector<int> digitos;
    for (size_t i = 0; i < codigo.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(codigo[i]);
        if ((c & 0xC0) == 0x80) continue;
        digitos.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    int soma = 0, peso = 2;
    for (int pos = 44; pos >= 1; --pos) {
        if (pos == 5) continue;
        soma += digitos[static_cast<size_t>(pos - 1)] * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int resto = soma % 11;
    return (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
}

std::string ValorCentavos(double valor, int largura) {
    const double centavos = valor * 100;
    // The formatting rounds the amount's 15-significant-digit form. Below 1e9 that form is
    // within 5e-7 of the amount, so away from a half it rounds as the amount itself does.
    const double a = std::fabs(centavos);
    if (a < 1e9) {
        const double inteiro = std::floor(a), fracao = a - inteiro;
        if (std::fabs(fracao - 0.5) > 1e-6) {
            const auto n = static_cast<int64_t>(inteiro) + (fracao > 0.5 ? 1 : 0);
            std::string digitos = n == 0 ? std::string() : std::to_string(n);
            const size_t zeros = static_cast<size_t>(std::max(largura, 1));
            if (digitos.size() < zeros) digitos.insert(0, zeros - digitos.size(), '0');
            if (n != 0 && centavos < 0) digitos.insert(0, 1, '-');
            return Completa_Zeros(digitos, largura);
        }
    }
    return Completa_Zeros(text::FormatFloat(std::string(static_cast<size_t>(std::max(largura, 1)), '0'), centavos),
                          largura);
}

namespace {

// The pictures of the files' dates, day, month and year in digits, written without reading the
// picture each time: false for any other picture, or a year of other than four digits.
bool DataEmDigitos(core::DateTime data, std::string_view picture, std::string& out) {
    int ano = 0, mes = 0, dia = 0;
    data.DecodeDate(ano, mes, dia);
    if (ano < 0 || ano > 9999) return false;
    const auto dois = [&out](int v) {
        out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
    };
    if (picture == "DDMMYYYY") {
        dois(dia), dois(mes), dois(ano / 100), dois(ano % 100);
    } else if (picture == "YYYYMMDD") {
        dois(ano / 100), dois(ano % 100), dois(mes), dois(dia);
    } else if (picture == "DDMMYY") {
        dois(dia), dois(mes), dois(ano % 100);
    } else if (picture == "YYMMDD") {
        dois(ano % 100), dois(mes), dois(dia);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string FormataDataRemessa(core::DateTime data, std::string_view picture) {
    if (std::string digitos; DataEmDigitos(data, picture, digitos)) return digitos;
    return text::FormatDateTime(text::LowerCase(picture), data);
}

std::string FormataValor2(double valor) {
    return text::FormatFloat("0.00", valor, ModuleApplication().GetFormatSettings());
}

// ---- item amount

TValoresPagamento CalculaValorPagamento(db::DataSet& item, core::DateTime dataPagamento,
                                        const std::function<double(db::DataSet&)>& descontoDiario) {
    TValoresPagamento v;
    auto num = [&](const char* campo) { return item.FieldByName(campo).AsFloat(); };
    double bruto = num("VALOR_BRUTO");
    if (item.FieldByName("TIPO").AsString() == "D") {
        if (num("DESPESAS") != 0) v.ValorDespesas = num("DESPESAS");
        if (item.FieldByName("DIAS_ATRASO").AsInteger() > 0) {
            if (v.ValorDespesas == 0) {
                v.ValorDespesas = num("MULTA");
                v.ValorMora = num("VALOR_MORA");
            } else if (num("MULTA") > 0) {
                v.ValorMora = num("MULTA");
            } else if (num("MORA_DIARIA") > 0) {
                v.ValorMora = num("VALOR_MORA");
            }
        }
        if (num("ABATIMENTO") > 0) v.ValorAbatimento = num("ABATIMENTO");
        double desconto = item.FieldByName("TIPO_DESCONTO").AsString() == "P" ? num("DESCONTO") / 100 * bruto
                                                                               : num("DESCONTO");
        auto diario = [&] {
            if (descontoDiario) return descontoDiario(item);
            double dias = std::floor(item.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime().Value()) -
                          std::floor(core::Clock::Today().Value());
            return dias * num("DESCONTO_DIARIO");
        };
        auto& dataDesconto = item.FieldByName("DATA_DESCONTO1");
        auto& vencOriginal = item.FieldByName("DATA_VENCIMENTO_ORIGINAL");
        bool descontoNoPrazo = !dataDesconto.IsNull() && dataDesconto.AsDateTime().Value() >= dataPagamento.Value();
        bool vencNoPrazo = !vencOriginal.IsNull() && vencOriginal.AsDateTime().Value() >= dataPagamento.Value();
        if (v.ValorAbatimento == 0) {
            if (descontoNoPrazo) v.ValorAbatimento = desconto;
            if (vencNoPrazo && num("DESCONTO_DIARIO") > 0) v.ValorDesconto = diario();
        } else {
            if (descontoNoPrazo && num("DESCONTO") > 0)
                v.ValorDesconto = desconto;
            else if (vencNoPrazo && num("DESCONTO_DIARIO") > 0)
                v.ValorDesconto = diario();
        }
    }
    v.ValorPagamento = bruto - (v.ValorDespesas + v.ValorMora) + (v.ValorAbatimento + v.ValorDesconto);
    return v;
}

// ---- log

namespace {

std::unique_ptr<db::Query> NovaQuery(const std::vector<std::string>& linhas) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    core::StringList sql;
    for (const auto& l : linhas) sql.Add(l);
    q->SetSQL(sql);
    return q;
}

void Informa(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtInformation, ui::mbOK); }

}  // namespace

void Grava_Log_Remessa(const std::string& mensagem, double sequencialTitulo, double codigoFornecedor) {
    auto q = NovaQuery({"Begin ",
                        "INSERT INTO ORVEX_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ",
                        " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "});
    q->ParamByName("SEQUENCIAL").SetAsFloat(sequencialTitulo);
    q->ParamByName("CODIGO").SetAsFloat(codigoFornecedor);
    q->ParamByName("MENSAGEM").SetAsString(mensagem);
    q->ExecSQL();
}

void Grava_Log_Item(const std::vector<std::string>& mensagens, db::DataSet& item) {
    for (const auto& mensagem : mensagens)
        Grava_Log_Remessa(mensagem, remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"),
                          remessa::Numero(item, "CODIGO_FORNECEDOR"));
}

void IniciaTotaisRemessa(TF_Enviar_Pagamento_Banco_Senha& senha, db::DataSet& arquivo) {
    if (!arquivo.IsEmpty()) senha.ValorTotalRemessa = arquivo.FieldByName("VALOR_TOTAL").AsFloat();
    senha.ValorGerado = 0;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    QtdeDetalhes = 0;
    ErroRemessa = 0;
}

void Limpa_Log_Remessa() { NovaQuery({"DELETE ORVEX_FIN.LOG_REMESSA_PAGFOR"})->ExecSQL(); }

// ---- validation

namespace {

// Reads a file back as lines without their line ends, in UTF-8.
std::vector<std::string> LeLinhas(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw core::Exception("I/O error 2: arquivo não encontrado " + caminho);
    std::vector<std::string> linhas;
    std::string linha;
    while (std::getline(in, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(text::FromAnsi(linha));
    }
    if (in.bad()) throw core::Exception("I/O error 100: falha ao ler " + caminho);
    return linhas;
}

int64_t Inteiro(const std::string& linha, int inicio, int tamanho) {
    return text::StrToInt(text::Copy(linha, inicio, tamanho));
}

int64_t TipoRegistro(const std::string& linha) { return Inteiro(linha, 8, 1); }
int64_t CodigoBanco(const std::string& linha) { return Inteiro(linha, 1, 3); }

}  // namespace

void Valida_Arquivo_Remessa(TF_Enviar_Pagamento_Banco_Senha& senha, db::DataSet& pagamento) {
    const int64_t B = pagamento.FieldByName("CODIGO_BANCO").AsInteger();
    const std::string L = pagamento.FieldByName("LEIAUTE_PAGFOR").AsString();
    auto falha = [](const std::string& mensagem) {
        ErroRemessa = 1;
        Informa(mensagem);
    };

    // 1. record length
    int comprimento = 0;
    bool citibank = false;
    if (B == 1)
        comprimento = 240;
    else if (B == 237 && L == "CNAB 500")
        comprimento = 500;
    else if (B == 237 && L == "CNAB 240")
        comprimento = 240;
    else if (B == 341 || B == 356 || B == 399)
        comprimento = 240;
    else if (B == 409)
        comprimento = 320;
    else if (B == 33 || B == 756)
        comprimento = 240;
    else if (L == "CNAB 240")
        comprimento = 240;
    else if (B == 745)
        citibank = true;
    else if (L == "CNAB 320")
        comprimento = 320;
    else if (L == "CNAB 400")
        comprimento = 400;
    else if (L == "CNAB 500")
        comprimento = 500;
    else if (L == "CNAB 600")
        comprimento = 600;

    const auto linhas = LeLinhas(ArquivoRemessa.Caminho());
    const int64_t N = static_cast<int64_t>(linhas.size());

    // 2. length pass: only the first bad line
    for (size_t i = 0; i < linhas.size(); ++i) {
        int esperado = comprimento;
        if (citibank) {
            if (linhas[i].rfind("PAY", 0) == 0)
                esperado = 600;
            else if (linhas[i].rfind("TRL", 0) == 0)
                esperado = 100;
            else
                continue;
        }
        if (ComprimentoCaracteres(linhas[i]) != esperado) {
            falha("Arquivo com erro na linha " + std::to_string(i + 1) + " (Tamanho inválido)." + "\r" +
                  "Tente gerá-lo novamente!");
            break;
        }
    }

    // An empty file has no first line to read: the conversion fails as on a short header.
    const std::string primeira = linhas.empty() ? std::string() : linhas.front();
    const std::string ultima = linhas.empty() ? std::string() : linhas.back();
    const bool cnab240Banco = B == 1 || (B == 237 && L == "CNAB 240") || B == 341 || B == 356 || B == 399;
    const bool bradesco500 = B == 237 && L == "CNAB 500";

    // 3. header pass
    if (cnab240Banco) {
        if (CodigoBanco(primeira) != B || TipoRegistro(primeira) != 0) {
            falha("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return;
        }
        const std::string segunda = linhas.size() > 1 ? linhas[1] : std::string();
        if (CodigoBanco(segunda) != B || TipoRegistro(segunda) != 1) {
            falha("Problemas com o Header do Lote, tente gerá-lo novamente!");
            return;
        }
    } else if (bradesco500) {
        if (Inteiro(primeira, 1, 1) != 0 || Inteiro(primeira, 495, 6) != 1) {
            falha("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return;
        }
    } else if (B == 409) {
        if (Inteiro(primeira, 1, 1) != 0 || Inteiro(primeira, 315, 6) != 1) {
            falha("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
            return;
        }
    }

    // 4. trailer pass
    const std::string semTrailer = "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
    const std::string trailerNaLinha =
        "Problemas com o registro Trailler(linha " + std::to_string(N) + ")! Tente gerá-lo novamente!";
    const std::string faltandoLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
    if (bradesco500) {
        if (Inteiro(ultima, 1, 1) != 9)
            falha(semTrailer);
        else if (Inteiro(ultima, 495, 6) != N)
            falha(faltandoLinhas);
    } else if (B == 409) {
        if (Inteiro(ultima, 1, 1) != 9)
            falha(trailerNaLinha);
        else if (Inteiro(ultima, 315, 6) != N)
            falha(faltandoLinhas);
    } else if ((B == 237 && L == "CNAB 240") || B == 341 || B == 356) {
        if (TipoRegistro(ultima) != 9) falha(trailerNaLinha);
    } else if (B == 399 || B == 1) {
        if (TipoRegistro(ultima) != 9) falha(semTrailer);
    } else if (B == 745) {
        if (ultima.rfind("TRL", 0) != 0)
            falha(trailerNaLinha);
        else if (Inteiro(ultima, 4, 15) + 1 != N)
            falha(faltandoLinhas);
    } else if (comprimento == 240) {
        // CNAB 240 files of the other banks end with their trailer as well.
        if (TipoRegistro(ultima) != 9) falha(trailerNaLinha);
    }

    // 5. count pass
    const std::string qtdeTitulos =
        std::string("A quantidade de títulos que deveriam ser enviados ao banco,") + "\r" + "não confere com a quantidade gerada!";
    if (B == 1) {
        if (senha.QtdeRegistros - senha.QtdeRegistrosControle != QtdeDetalhes)
            falha(std::string("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") + "\r" +
                  "não confere com a quantidade gerada!");
    } else if (bradesco500) {
        if (static_cast<double>(N - 2) != QtdeDetalhes) falha(qtdeTitulos);
    } else if ((B == 237 && L == "CNAB 240") || B == 341 || B == 356 || B == 399) {
        if (senha.QtdeRegistros - senha.QtdeRegistrosControle != QtdeDetalhes) falha(qtdeTitulos);
    } else if (B == 409) {
        if (senha.QtdeRegistros + senha.QtdeRegistrosControle != QtdeDetalhes) falha(qtdeTitulos);
    }
    // The writers of these layouts count every record they write: the count must be the
    // number of lines the file holds.
    if ((cnab240Banco || (comprimento == 240 && B != 33 && B != 756)) && senha.QtdeRegistros != static_cast<double>(N))
        falha(faltandoLinhas);

    // 6. total pass
    if (FormataValor2(senha.ValorGerado) != FormataValor2(senha.ValorTotalRemessa))
        falha(std::string("O Valor Total a Pagar não confere com a soma ") + "\r" +
              "dos valores de pagamento de cada título!");
}

// ---- the run

void TContextoRemessa::Escreve(std::string_view linha) const { ArquivoRemessa.WriteLn(linha); }

namespace {

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }
void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

// The file name part of a path upper-cased; the folder stays as stored, since the file
// system here tells cases apart.
std::string CaminhoMaiusculo(const std::string& caminho) {
    auto barra = caminho.find_last_of("/\\");
    size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    return caminho.substr(0, inicio) + text::UpperCase(caminho.substr(inicio));
}

// What a credit or a slip item lacks of its payee, one message per field, naming the title:
// the bank would take a credit to bank 000, agency and account zeros, or a slip of no bank.
std::vector<std::string> FaltasDoFavorecido(db::DataSet& item) {
    static const std::vector<std::string> kCreditos = {"01", "03", "05", "41", "43"};
    static const std::vector<std::string> kBoletos = {"30", "31"};
    const std::string modalidade = text::Trim(item.FieldByName("MODALIDADE_PAGAMENTO").AsString());
    const bool credito = std::find(kCreditos.begin(), kCreditos.end(), modalidade) != kCreditos.end();
    const bool boleto = std::find(kBoletos.begin(), kBoletos.end(), modalidade) != kBoletos.end();
    if (item.FieldByName("TIPO").AsString() != "D" || (!credito && !boleto)) return {};
    auto vazio = [&](const char* coluna) {
        const std::string v = text::Trim(item.FieldByName(coluna).AsString());
        return v.find_first_not_of('0') == std::string::npos;
    };
    std::vector<std::string> campos;
    if (vazio("CODIGO_BANCO_FORNECEDOR")) campos.push_back("Banco");
    if (credito) {
        if (vazio("CODIGO_AGENCIA_FORNECEDOR")) campos.push_back("Agência");
        if (vazio("CONTA_CORRENTE")) campos.push_back("Conta Corrente");
        if (vazio("CNPJ_FAVORECIDO") && vazio("CGC_FORNECEDOR")) campos.push_back("CNPJ/CPF");
    }
    std::vector<std::string> mensagens;
    for (const auto& c : campos)
        mensagens.push_back("Título " + text::Trim(item.FieldByName("NUMERO_TITULO").AsString()) + ": " + c +
                            " do favorecido não informado!");
    return mensagens;
}

// A run with inconsistencies ends after their report, with nothing sent.
[[noreturn]] void CancelaEnvio(TF_Enviar_Pagamento_Banco& pagamento) {
    ErroRemessa = 1;
    try {
        MostraRelatorioLogRemessa(pagamento);
    } catch (...) {
    }
    Informa("Envio do arquivo cancelado !");
    throw core::Abort();
}

std::string NomePuro(const std::string& caminho) {
    auto barra = caminho.find_last_of("/\\");
    std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    auto ponto = nome.find_last_of('.');
    return ponto == std::string::npos ? nome : nome.substr(0, ponto);
}

// The send of one run: its row locked (FOR UPDATE NOWAIT) in a transaction of the session,
// the file written under a temporary name beside its own (".NAME.PID.XXXXXX"). DaNome gives the
// file its name before the commit, never over another file, so a run marked sent always has its
// file; Conclui commits; any other end rolls back and removes the file. A send also removes the
// temporaries that sends of processes no longer running left beside its file.
class TEnvioRemessa {
public:
    TEnvioRemessa(double sequencial, const std::string& prg) : sequencial_(sequencial) {
        trava_ = NovaQuery({"SELECT " + prg + " SITUACAO, NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO ",
                            " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento FOR UPDATE NOWAIT"});
        base_ = &trava_->GetDatabase();
        if (!base_->InTransaction()) base_->StartTransaction();
        transacao_ = true;
        trava_->ParamByName("sequencial_pagamento").SetAsFloat(sequencial);
        try {
            trava_->Open();
        } catch (const core::DatabaseError& e) {
            Desfaz();
            if (!db::HeldByAnotherSession(e.Code(), e.ServerMessage())) throw;
            Informa("O pagamento " + text::FloatToStr(sequencial_) +
                    " está sendo enviado ao banco em outra sessão! Tente novamente depois.");
            throw core::Abort();
        }
        if (!trava_->IsEmpty() && trava_->FieldByName("SITUACAO").AsString() == "E") JaEnviado();
    }
    ~TEnvioRemessa() { Desfaz(); }
    TEnvioRemessa(const TEnvioRemessa&) = delete;
    TEnvioRemessa& operator=(const TEnvioRemessa&) = delete;

    void CriaTemporario(const std::string& caminho) {
        final_ = caminho;
        const fs::path p(caminho);
        RemoveTemporariosMortos(p.parent_path().empty() ? fs::path(".") : p.parent_path());
        std::string modelo =
            (p.parent_path() / ("." + p.filename().string() + "." + std::to_string(::getpid()) + ".XXXXXX")).string();
        const int fd = ::mkstemp(modelo.data());
        if (fd < 0) throw core::Exception("I/O error 5: não foi possível criar o arquivo " + caminho);
        ::close(fd);
        temporario_ = modelo;
        ArquivoRemessa.AssignFile(temporario_);
        ArquivoRemessa.Rewrite();
    }

    // Sent by another session meanwhile: nothing of this send is kept.
    [[noreturn]] void JaEnviado() {
        auto q = NovaQuery({"SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :s"});
        q->ParamByName("s").SetAsFloat(sequencial_);
        q->Open();
        const std::string arquivo = q->IsEmpty() ? std::string() : q->FieldByName("NOME_ARQUIVO").AsString();
        Desfaz();
        Informa(MensagemJaEnviado(sequencial_, arquivo));
        throw core::Abort();
    }

    // Gives the written file its name before the commit, unless another run took that name
    // meanwhile: false then, and the file stays under its temporary name.
    bool DaNome(const std::string& caminho) {
        if (!os::RenameNoReplace(temporario_, caminho)) return false;
        final_ = caminho;
        temporario_.clear();
        nomeado_ = true;
        return true;
    }

    void Conclui() {
        base_->Commit();
        transacao_ = false;
        nomeado_ = false;
    }

    void Desfaz() {
        if (ArquivoRemessa.Aberto()) {
            try {
                ArquivoRemessa.CloseFile();
            } catch (...) {
            }
        }
        if (!temporario_.empty()) {
            std::error_code erro;
            fs::remove(temporario_, erro);
            temporario_.clear();
        }
        // a file named by a send that was not committed is no sent file
        if (nomeado_) {
            std::error_code erro;
            fs::remove(final_, erro);
            nomeado_ = false;
        }
        if (transacao_) {
            transacao_ = false;
            try {
                if (base_->InTransaction()) base_->Rollback();
            } catch (...) {
            }
        }
    }

private:
    // ".NAME.PID.XXXXXX" of a process that no longer runs.
    static void RemoveTemporariosMortos(const fs::path& pasta) {
        std::error_code erro;
        for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
            const std::string nome = it->path().filename().string();
            if (nome.size() < 10 || nome[0] != '.') continue;
            const auto ponto = nome.rfind('.');
            const auto antes = ponto == std::string::npos || ponto == 0 ? std::string::npos : nome.rfind('.', ponto - 1);
            if (antes == std::string::npos || nome.size() - ponto != 7 || ponto - antes < 2) continue;
            const std::string pid = nome.substr(antes + 1, ponto - antes - 1);
            if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
            const pid_t dono = static_cast<pid_t>(std::stol(pid));
            if (dono == ::getpid() || ::kill(dono, 0) == 0 || errno != ESRCH) continue;
            std::error_code ignora;
            fs::remove(it->path(), ignora);
        }
    }

    double sequencial_;
    std::unique_ptr<db::Query> trava_;
    db::Database* base_ = nullptr;
    bool transacao_ = false;
    bool nomeado_ = false;
    std::string final_, temporario_;
};

}  // namespace

std::string MensagemJaEnviado(double sequencialPagamento, const std::string& arquivo) {
    return "O pagamento " + text::FloatToStr(sequencialPagamento) + " já foi enviado ao banco" +
           (arquivo.empty() ? std::string() : " (arquivo " + arquivo + ")") + "!";
}

namespace {

bool MesmoTexto(const core::StringList& sql, const std::string& texto) {
    core::StringList linhas;
    linhas.SetText(texto);
    return sql == linhas;
}

}  // namespace

void LeItensDoEnvio(TContextoRemessa& run) {
    // a lot shown from the read before is not given back to this one
    run.DevolveLote = nullptr;
    auto& itens = run.Pagamento.Q_Arquivo;
    const double sequencial = run.Pagamento.Q_Pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat();
    // still open on this statement and these values since the checks: their read stands while
    // no row changed
    const std::optional<db::DataMark> marca = std::exchange(run.MarcaConferidos, std::nullopt);
    if (marca && itens.Active() && MesmoTexto(itens.SQL(), run.Pagamento.SQLBaseArquivo) &&
        itens.ParamByName("SEQUENCIAL_PAGAMENTO").Value() == core::Variant(sequencial) &&
        itens.ParamByName("DATA_PAGAMENTO").Value() == core::Variant(run.DataPagamento) &&
        marca == itens.GetDatabase().GetConnection().Mark()) {
        if (auto lidos = itens.TakeRead()) {
            run.Itens = std::make_shared<db::ResultSet>(std::move(*lidos));
            return;
        }
    }
    itens.Close();
    itens.SQL().Clear();
    itens.SetSQLText(run.Pagamento.SQLBaseArquivo);
    itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(sequencial);
    itens.ParamByName("DATA_PAGAMENTO").SetAsDateTime(run.DataPagamento);
    run.Itens = std::make_shared<db::ResultSet>(itens.Read());
}

void RecolheItens(TContextoRemessa& run) {
    if (!run.DevolveLote) return;
    if (!std::exchange(run.DevolveLote, nullptr)()) run.Itens.reset();
}

void ExecutaRemessa(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                    const TOpcoesRemessa& opcoes) {
    const std::string prg = "/*PRG #" + opcoes.Programa + "*/";
    auto& qPag = pagamento.Q_Pagamento;
    TContextoRemessa ctx{pagamento, senha, {}, {}, {}, {}, {}, {}};
    ctx.DataPagamento = qPag.FieldByName("DATA_PAGAMENTO").AsDateTime();
    const double sequencialPagamento = qPag.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat();

    // A sent run is not sent again: its payments would be paid twice.
    if (qPag.FieldByName("SITUACAO").AsString() == "E") {
        Informa(MensagemJaEnviado(sequencialPagamento, qPag.FieldByName("NOME_ARQUIVO").AsString()));
        throw core::Abort();
    }

    // 1. an earlier run's problems never cancel this one
    Limpa_Log_Remessa();

    // 2. the items
    auto& itens = pagamento.Q_Arquivo;
    auto abreItens = [&] {
        itens.Close();
        itens.SQL().Clear();
        itens.SetSQLText(pagamento.SQLArquivoOriginal);
        itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(sequencialPagamento);
        itens.ParamByName("DATA_PAGAMENTO").SetAsDate(ctx.DataPagamento);
    };
    abreItens();
    // the records read the run again only when a row changed since
    ctx.MarcaConferidos = itens.GetDatabase().GetConnection().Mark();
    itens.Open();
    ErroRemessa = 0;

    // 3. the tax-id switch
    int validarCnpjCpf = 0;
    if (opcoes.ValidaCnpjCpfPelaConfiguracao) {
        auto valor = RetornaConfig("VALIDAR_CNPJ_CPF");
        if (valor.IsNull()) {
            if (!opcoes.ConfiguracaoVaziaNaoValidaCnpjCpf)
                throw core::ConvertError("Could not convert variant of type (Null) into type (Integer)");
        } else {
            validarCnpjCpf = static_cast<int>(valor.AsInteger());
        }
    }

    // 4. item checks
    // the run's settled titles, read once rather than a statement per item
    auto liquidados = NovaQuery({"SELECT " + prg + " t.sequencial_titulo_pagar, t.codigo_fornecedor from orvex_fin.Titulo_Pagar t ",
                                 "  where t.data_baixa is not null",
                                 "    and t.sequencial_titulo_pagar in (select i.sequencial_titulo_pagar",
                                 "          from orvex_fin.item_pagamento_eletronico i where i.sequencial_pagamento = :sequencial)"});
    liquidados->ParamByName("sequencial").SetAsFloat(sequencialPagamento);
    std::unordered_map<double, std::pair<double, double>> liquidado;  // title: the title and its supplier as read
    for (liquidados->Open(); !liquidados->Eof(); liquidados->Next()) {
        const double t = liquidados->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        liquidado.emplace(t, std::pair{t, liquidados->FieldByName("CODIGO_FORNECEDOR").AsFloat()});
    }
    liquidados->Close();
    itens.First();
    while (!itens.Eof()) {
        const double titulo = itens.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        const double fornecedor = itens.FieldByName("CODIGO_FORNECEDOR").AsFloat();
        if (itens.FieldByName("TIPO").AsString() == "D") {
            if (const auto l = liquidado.find(titulo); l != liquidado.end())
                Grava_Log_Remessa("Título já está liquidado!", l->second.first, l->second.second);
            // the item's own supplier row, joined by the items' statement
            const std::string tipoPessoa = itens.FieldByName("TIPO_PESSOA").AsString();
            if (validarCnpjCpf == 1) {
                const std::string cgc = itens.FieldByName("CGC_FORNECEDOR").AsString();
                if (tipoPessoa != "F") {
                    senha.CheckCGC1->SetCGC(cgc);
                    if (!senha.CheckCGC1->Valid()) Grava_Log_Remessa("CNPJ " + cgc + " está inválido!", titulo, fornecedor);
                } else {
                    senha.CheckCPF1->SetCPF(cgc);
                    if (!senha.CheckCPF1->Valid()) Grava_Log_Remessa("CPF " + cgc + " está inválido!", titulo, fornecedor);
                }
            }
            if (opcoes.ChecaItem) opcoes.ChecaItem(ctx, itens, tipoPessoa);
        }
        if ((!opcoes.ModalidadeSoTitulos || itens.FieldByName("TIPO").AsString() == "D") &&
            text::Trim(itens.FieldByName("MODALIDADE_PAGAMENTO").AsString()).empty())
            Grava_Log_Remessa(opcoes.MensagemModalidade, titulo, fornecedor);
        if (opcoes.ChecaItemAposModalidade) opcoes.ChecaItemAposModalidade(ctx, itens);
        itens.Next();
    }

    // 5-6. any problem stops the run after the report
    auto log = NovaQuery({"Select " + prg + " * from orvex_fin.log_remessa_pagfor"});
    log->Open();
    if (!log->IsEmpty()) ErroRemessa = 1;
    if (ErroRemessa > 0) CancelaEnvio(pagamento);

    if (opcoes.SemItens == TTesteSemItens::AntesDoNumero && itens.IsEmpty()) return;

    // From here to the commit the run is locked: a second send waits for nothing and is
    // refused, and a failure leaves neither a file nor a mark.
    TEnvioRemessa envio(sequencialPagamento, prg);

    // 7. file number
    auto& qRemessa = pagamento.Q_Remessa;
    qRemessa.Close();
    qRemessa.ParamByName("data").SetAsDateTime(ctx.DataPagamento);
    qRemessa.Open();
    const std::string hoje = text::DateToStr(core::Clock::Today(), ModuleApplication().GetFormatSettings());
    ctx.NomeArquivoPuro =
        "PG" + text::Copy(hoje, 1, 2) + text::Copy(hoje, 4, 2) + Completa_Zeros(qRemessa.FieldByName("REMESSA").AsString(), 2);

    // 8. folder
    auto& qParam = pagamento.Q_Parametro;
    const std::string pasta = qParam.IsEmpty() ? std::string() : qParam.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
    if (text::Trim(pasta).empty()) {
        Erro("É necessário parametrizar o diretório do arquivo de remessa!");
        throw core::Abort();
    }
    std::string caminho = pasta + ctx.NomeArquivoPuro + opcoes.Extensao;

    // 9. never overwrite a file without asking for another name
    const auto outroNome = [&] {
        Aviso("O arquivo " + caminho + " já existe no diretório! Por favor, digite outro nome!");
        senha.OpenDialog1->SetFileName(caminho);
        if (!senha.OpenDialog1->Execute()) throw core::Abort();
        caminho = senha.OpenDialog1->FileName();
        ctx.NomeArquivoPuro = NomePuro(caminho);
    };
    while (fs::exists(caminho)) outroNome();

    // 10. the records, under a temporary name beside the file
    if (opcoes.SemItens == TTesteSemItens::AntesDoArquivo && itens.IsEmpty()) return;
    itens.First();
    ctx.Caminho = CaminhoMaiusculo(caminho);
    envio.CriaTemporario(ctx.Caminho);
    // A value longer than its field is an inconsistency of the item being written.
    struct TExcesso {
        std::string Mensagem;
        double Titulo = 0, Fornecedor = 0;
    };
    std::vector<TExcesso> excessos;
    {
        layout::TEscopoExcesso escopo([&](int inicio, int fim, const std::string& valor) {
            TExcesso e{fmt::format("Valor maior que o campo das posições {} a {} ({} caracteres): \"{}\"", inicio, fim,
                                   fim - inicio + 1, valor)};
            if (itens.Active() && !itens.Eof()) {
                e.Titulo = remessa::Numero(itens, "SEQUENCIAL_TITULO_PAGAR");
                e.Fornecedor = remessa::Numero(itens, "CODIGO_FORNECEDOR");
            }
            excessos.push_back(std::move(e));
        });
        try {
            if (opcoes.EscreveRegistros) opcoes.EscreveRegistros(ctx);
        } catch (...) {
            try {
                ArquivoRemessa.CloseFile();
            } catch (...) {
            }
            throw;
        }
    }
    // 11. a write error ends the run here, before anything is marked sent
    ArquivoRemessa.CloseFile();
    if (!excessos.empty()) {
        envio.Desfaz();
        for (const auto& e : excessos) Grava_Log_Remessa(e.Mensagem, e.Titulo, e.Fornecedor);
        CancelaEnvio(pagamento);
    }
    // a credit or slip without its payee is not sent, whatever the bank's own checks let by;
    // the lot writers leave the items filtered on their last lot
    RecolheItens(ctx);
    if (ctx.Itens) {
        itens.OpenOn(std::move(*ctx.Itens));
    } else {
        abreItens();
        itens.Open();
    }
    std::vector<std::string> faltas;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const auto m = FaltasDoFavorecido(itens);
        if (m.empty()) continue;
        if (faltas.empty()) envio.Desfaz();
        Grava_Log_Item(m, itens);
        faltas.insert(faltas.end(), m.begin(), m.end());
    }
    if (!faltas.empty()) CancelaEnvio(pagamento);
    Valida_Arquivo_Remessa(senha, qPag);
    if (ErroRemessa != 0) return;
    // a run of the same date may have taken the name while this one was written
    while (!envio.DaNome(ctx.Caminho)) {
        outroNome();
        ctx.Caminho = CaminhoMaiusculo(caminho);
    }

    // 12. closing updates, committed together, then the file takes its name
    auto param = NovaQuery({"UPDATE " + prg + " ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
                            "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 ",
                            " WHERE SEQUENCIAL_CONTA_CORRENTE = :conta ", "   AND CODIGO_EMPRESA = :empresa "});
    param->ParamByName("conta").SetAsFloat(qPag.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat());
    param->ParamByName("empresa").SetAsFloat(qPag.FieldByName("CODIGO_EMPRESA").AsFloat());
    param->ExecSQL();
    auto nome = NovaQuery({"UPDATE " + prg + " ORVEX_FIN.PAGAMENTO_ELETRONICO ", "   SET NOME_ARQUIVO = :nome_arquivo_puro ",
                           "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "});
    nome->ParamByName("nome_arquivo_puro").SetAsString(ctx.NomeArquivoPuro);
    nome->ParamByName("sequencial_pagamento").SetAsFloat(sequencialPagamento);
    nome->ExecSQL();
    auto situacao = NovaQuery({"UPDATE " + prg + " ORVEX_FIN.PAGAMENTO_ELETRONICO ", "   SET SITUACAO = 'E' ",
                               " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento",
                               "   AND NVL(SITUACAO, ' ') <> 'E'"});
    situacao->ParamByName("sequencial_pagamento").SetAsFloat(sequencialPagamento);
    situacao->ExecSQL();
    if (situacao->RowsAffected() != 1) envio.JaEnviado();
    envio.Conclui();
    Informa("Arquivo " + caminho + opcoes.MensagemGerado);
}
