#include "bankfiles/returns/ImpressaoCheque.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "framework/ORVEX.h"
#include "platform/core/Extenso.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"

namespace {

namespace text = core::text;

std::unique_ptr<db::Query> Consulta(std::initializer_list<const char*> linhas) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    for (const char* l : linhas) q->SQL().Add(l);
    return q;
}

// The characters of a UTF-8 text, one a string.
std::vector<std::string> Caracteres(const std::string& t) {
    std::vector<std::string> r;
    const long n = static_cast<long>(text::Length(t));
    for (long i = 1; i <= n; ++i) r.push_back(text::Copy(t, i, 1));
    return r;
}

struct Varredura {
    std::string texto;
    bool terminou = false;
    int parou = 0;  // the position where the scan stopped
};

// One line's scan of the words from position primeira to ultima; after the words, asterisks up
// to position fim and ")".
Varredura Varre(const std::vector<std::string>& t, int primeira, int ultima, int fim) {
    const int tamanho = static_cast<int>(t.size());
    Varredura v;
    int p = primeira;
    while (p <= ultima && !v.terminou) {
        if (p <= tamanho) {
            v.texto += t[static_cast<size_t>(p - 1)];
            ++p;
        } else if (p == tamanho + 1) {
            ++p;
        } else {
            const int asteriscos = fim - p;
            if (asteriscos > 0) v.texto += std::string(static_cast<size_t>(asteriscos), '*');
            v.texto += ")";
            v.terminou = true;
            p = asteriscos > 0 ? fim + 2 : p + 1;
        }
    }
    v.parou = p;
    return v;
}

const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

bool ImprimeValorExtenso(double movimento) {
    auto q = Consulta({"select nvl(p.imprimir_valor_extenso, 0) imprimir_valor_extenso",
                       "  from ORVEX_FIN.PARAMETROS p, ORVEX_FIN.MOVIMENTO_BANCARIO m",
                       " where p.codigo_empresa = m.codigo_empresa",
                       "   and m.sequencial_movimento_bancario = :movimento"});
    q->ParamByName("movimento").SetAsFloat(movimento);
    q->Open();
    return !q->IsEmpty() && q->FieldByName("imprimir_valor_extenso").AsFloat() != 0;
}

void ImprimeFrente(print::TextPrinter& rd, const TLeiauteCheque& l, const TCheque& c, int deslocamento,
                   const std::string& cidade) {
    const std::string valor = ValorCheque(c.Valor);
    const TLinhasExtenso extenso = LinhasExtenso(TextoExtensoCheque(c.Valor), valor, ImprimeValorExtenso(c.Movimento));
    const std::string data = text::DateToStr(c.Data);  // dd/mm/yyyy
    const int mes = static_cast<int>(text::StrToInt(data.substr(3, 2)));
    rd.Imp(l.LinhaValor, l.ColunaValor + deslocamento, "(" + valor + ")");
    rd.Imp(l.LinhaExtenso1, l.ColunaExtenso1 + deslocamento, extenso.Linha1);
    rd.Imp(l.LinhaExtenso2, l.ColunaExtenso2 + deslocamento, extenso.Linha2);
    rd.Imp(l.LinhaNominal, l.ColunaNominal + deslocamento, NominalCheque(c.Nominal));
    rd.Imp(l.LinhaData, l.ColunaData + deslocamento, cidade + ", " + data.substr(0, 2) + "    " + kMeses[mes - 1]);
    rd.Imp(l.LinhaAno, l.ColunaAno + deslocamento, data.substr(6, 4));
}

void AplicaPagina(print::TextPrinter& rd, const TLeiauteCheque& l) {
    rd.SetTamanhoQteLPP(l.Oitavos ? print::TamanhoLPP::Oito : print::TamanhoLPP::Seis);
    rd.SetTamanhoQteColunas(l.Largura * l.Quantidade);
    rd.SetTamanhoQteLinhas(l.Linhas);
}

std::string Inteiro(double v) { return text::FormatFloat("0", v); }

}  // namespace

TLinhasExtenso LinhasExtenso(const std::string& extenso, const std::string& valor, bool imprimeValor) {
    const auto t = Caracteres(extenso);
    const int n = static_cast<int>(text::Length(valor));
    const int ultima1 = imprimeValor ? 52 - n : 55;
    const int primeira2 = imprimeValor ? 53 - n : 56;
    const int fim2 = imprimeValor ? 107 - n : 110;
    TLinhasExtenso r;
    const Varredura v1 = Varre(t, 1, ultima1, ultima1);
    r.Linha1 = (imprimeValor ? "(" + valor + ")(" : std::string("(")) + v1.texto;
    if (!v1.terminou) {
        r.Linha2 = Varre(t, primeira2, 110, fim2).texto;
        return r;
    }
    const int asteriscos = (imprimeValor ? 111 - n : 111) - v1.parou;
    r.Linha2 = "(" + std::string(static_cast<size_t>(std::max(asteriscos, 0)), '*') + ")";
    return r;
}

std::string MaiusculasAZ(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

std::string TextoExtensoCheque(double valor) {
    core::Extenso e;
    e.SetValor(valor);
    return MaiusculasAZ(e.Texto());
}

std::string ValorCheque(double valor) { return text::FormatFloat("###,###,##0.00", valor); }

std::string NominalCheque(const std::string& nominal) {
    const size_t n = text::Length(nominal);
    return n >= 55 ? nominal : nominal + std::string(55 - n, '*');
}

TLeiauteCheque LeiauteCheque(double codigoBanco) {
    auto q = Consulta({"select * from ORVEX_FIN.BANCO where codigo_banco = :banco"});
    q->ParamByName("banco").SetAsFloat(codigoBanco);
    q->Open();
    TLeiauteCheque l;
    if (q->IsEmpty()) return l;
    auto n = [&q](const char* c) { return static_cast<int>(q->FieldByName(c).AsFloat()); };
    l = {n("LARGURA"),        n("QUANTIDADE_CHEQUES"), n("QUANTIDADE_LINHAS"), n("IMPRESSAO_OITAVOS") == 1,
         n("LINHA_VALOR"),    n("COLUNA_VALOR"),       n("LINHA_EXTENSO1"),    n("COLUNA_EXTENSO1"),
         n("LINHA_EXTENSO2"), n("COLUNA_EXTENSO2"),    n("LINHA_NOMINAL"),     n("COLUNA_NOMINAL"),
         n("LINHA_DATA"),     n("COLUNA_DATA"),        n("LINHA_ANO"),         n("COLUNA_ANO")};
    if (l.Quantidade < 1) l.Quantidade = 1;
    return l;
}

void MontaListaCheques() {
    Consulta({"delete from ORVEX_FIN.WORK_CHEQUE"})->ExecSQL();
    Consulta({"insert into ORVEX_FIN.WORK_CHEQUE (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO,",
              "       NOMINAL, VALOR, IMPRIME, RECIBO, DATA)",
              "select sequencial_movimento_bancario, sequencial_conta_corrente, documento, nominal, valor, 1,",
              "       imprime_recibo, data",
              "  from ORVEX_FIN.movimento_bancario",
              " where codigo_especie_movimento = 'CHE' and documento = '-'",
              " order by documento, nominal, sequencial_movimento_bancario"})
        ->ExecSQL();
}

std::vector<TCheque> ChequesDaLista(double conta, int qtde) {
    // The limit is taken after the ordering, so the first cheques of the order are printed.
    auto q = Consulta({"select * from (select Documento, Nominal, DATA, Valor, Sequencial_Movimento_Bancario",
                       "                 from ORVEX_FIN.Work_Cheque",
                       "                where imprime = 1 and sequencial_conta_corrente = :conta",
                       "                order by Documento, Nominal, Sequencial_Movimento_Bancario)",
                       " where rownum <= :qtde"});
    q->ParamByName("conta").SetAsFloat(conta);
    q->ParamByName("qtde").SetAsInteger(qtde);
    q->Open();
    std::vector<TCheque> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({q->FieldByName("Sequencial_Movimento_Bancario").AsFloat(), q->FieldByName("Nominal").AsString(),
                     q->FieldByName("DATA").AsDateTime(), q->FieldByName("Valor").AsFloat()});
    return r;
}

double ProximoCheque(double conta) {
    // Documents that are not whole numbers (a typed "12A") do not count.
    auto q = Consulta({"select documento from ORVEX_FIN.movimento_bancario",
                       " where sequencial_conta_corrente = :conta and codigo_especie_movimento = 'CHE'",
                       "   and documento <> '-'"});
    q->ParamByName("conta").SetAsFloat(conta);
    q->Open();
    int64_t maior = -1;
    for (q->First(); !q->Eof(); q->Next()) {
        int64_t n = 0;
        if (text::TryStrToInt(text::Trim(q->FieldByName("documento").AsString()), n) && n > maior) maior = n;
    }
    return maior < 0 ? 0 : static_cast<double>(maior + 1);
}

bool Imprime_Cheque(print::TextPrinter& rd, const TLeiauteCheque& leiaute, const std::vector<TCheque>& cheques,
                    double inicial, const std::string& cidade) {
    if (cheques.empty()) return false;
    AplicaPagina(rd, leiaute);
    rd.Abrir();
    int k = 0;
    for (size_t i = 0; i < cheques.size(); ++i) {
        if (i > 0 && k == 0) rd.Novapagina();
        ImprimeFrente(rd, leiaute, cheques[i], leiaute.Largura * k, cidade);
        k = (k + 1) % leiaute.Quantidade;
    }
    if (!rd.Setup()) {
        rd.Fechar();
        return false;
    }
    auto atualiza = Consulta({"update ORVEX_FIN.Movimento_Bancario set Documento = :doc, Nominal = :nome",
                              " where Sequencial_Movimento_Bancario = :sequencial"});
    db::Database& base = atualiza->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        double numero = inicial;
        for (const auto& c : cheques) {
            atualiza->ParamByName("doc").SetAsString(Inteiro(numero));
            atualiza->ParamByName("nome").SetAsString(c.Nominal);
            atualiza->ParamByName("sequencial").SetAsFloat(c.Movimento);
            atualiza->ExecSQL();
            numero += 1;
        }
        rd.Fechar();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    return true;
}

std::string TitulosDoVerso(double movimento) {
    auto q = Consulta({"select trim(t.NUMERO_TITULO) NUMERO_TITULO, trim(t.NUMERO_TITULO_BANCO) NUMERO_TITULO_BANCO,",
                       "       trim(e.CODIGO_ESPECIE) CODIGO_ESPECIE",
                       "  from ORVEX_FIN.Pagamento_Titulo p, ORVEX_FIN.Titulo_Pagar t, ORVEX_FIN.Especie_Titulo e,",
                       "       ORVEX_FIN.Movimento_Bancario m",
                       " where p.sequencial_movimento_bancario = :seq",
                       "   and t.sequencial_titulo_pagar = p.sequencial_titulo_pagar",
                       "   and e.sequencial_especie_titulo (+) = t.sequencial_especie_titulo",
                       "   and m.sequencial_movimento_bancario = p.sequencial_movimento_bancario",
                       " order by m.Documento, p.sequencial_pagamento_titulo"});
    q->ParamByName("seq").SetAsFloat(movimento);
    q->Open();
    std::string lista;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string banco = q->FieldByName("NUMERO_TITULO_BANCO").AsString();
        const std::string numero =
            banco == "." || banco == "-" ? q->FieldByName("NUMERO_TITULO").AsString() : banco;
        lista += (lista.empty() ? "" : ", ") + q->FieldByName("CODIGO_ESPECIE").AsString() + "-" + numero;
    }
    return lista;
}

void Impressao_Verso(print::TextPrinter& rd, const TLeiauteCheque& l, const std::vector<TCheque>& cheques) {
    rd.SetTamanhoQteColunas(l.Largura * l.Quantidade);
    rd.SetTamanhoQteLinhas(l.Linhas);
    rd.Abrir();
    rd.Setup();
    int i = 0;
    bool novaFolha = false;
    for (const auto& c : cheques) {
        const std::string lista = TitulosDoVerso(c.Movimento);
        if (lista.empty()) continue;
        if (novaFolha) rd.Novapagina();
        const int x = l.Largura * i + 5;
        const int y = l.LinhaExtenso1;
        rd.Imp(y, x, "Este cheque destina-se ao pagamento de: ");
        rd.Imp(y, x + 41, text::Copy(lista, 1, 20));
        for (int parte = 0; parte < 5 && static_cast<long>(text::Length(lista)) > 20 + parte * 60; ++parte)
            rd.Imp(y + 1 + parte, x, text::Copy(lista, 21 + parte * 60, 60));
        novaFolha = i + 1 == l.Quantidade;
        i = novaFolha ? 0 : i + 1;
    }
    rd.Fechar();
}

namespace {

const char* const kSqlCopia[] = {
    "select m.Codigo_Especie_Movimento, m.Data, rpad(t.NUMERO_TITULO, 10) NUMERO_TITULO, t.Codigo_Fornecedor,",
    "       rpad(ORVEX_FIN.Descricao_Titulo(t.sequencial_titulo_pagar), 40) Razao_Social, m.Nominal,",
    "       p.Valor_Liquido, b.Nome Nome_Banco, e.Codigo_Especie, m.Documento",
    "  from ORVEX_FIN.Pagamento_Titulo p, ORVEX_FIN.Titulo_Pagar t, ORVEX_FIN.Especie_Titulo e,",
    "       ORVEX_FIN.Movimento_Bancario m, ORVEX_FIN.Conta_Corrente c, ORVEX_FIN.Banco b",
    " where p.sequencial_movimento_bancario = :seq",
    "   and m.sequencial_movimento_bancario = p.sequencial_movimento_bancario",
    "   and t.sequencial_titulo_pagar = p.sequencial_titulo_pagar",
    "   and e.sequencial_especie_titulo (+) = t.sequencial_especie_titulo",
    "   and c.sequencial_conta_corrente = m.sequencial_conta_corrente",
    "   and b.codigo_banco = c.codigo_banco",
    "union",
    "select m.Codigo_Especie_Movimento, m.Data, ' -        ' NUMERO_TITULO, 0 Codigo_Fornecedor,",
    "       rpad(em.Descricao, 38) Razao_Social, m.Nominal, m.Valor Valor_Liquido, b.Nome Nome_Banco,",
    "       '-' Codigo_Especie, m.Documento",
    "  from ORVEX_FIN.Movimento_Bancario m, ORVEX_GER.Empenho em, ORVEX_FIN.Banco b",
    " where m.sequencial_movimento_bancario = :seq",
    "   and m.codigo_especie_movimento = 'CHE'",
    "   and em.codigo_empenho = m.codigo_empenho",
    "   and b.codigo_banco = :codigo_banco",
    "   and not exists (select 1 from ORVEX_FIN.Pagamento_Titulo p",
    "                    where p.sequencial_movimento_bancario = m.sequencial_movimento_bancario)",
    " order by 10"};

// Right-aligned in largura characters; a longer text is kept whole.
std::string ADireita(const std::string& t, size_t largura) {
    const size_t n = text::Length(t);
    return n >= largura ? t : std::string(largura - n, ' ') + t;
}

std::string ValorCopia(double v) { return text::FormatFloat("#,###,##0.00", v); }

struct Copia {
    os::TextFile& f;
    std::string banco, agenciaEData, nominal;
    double numero = 0;
    int pagina = 1;

    std::string Numero() const { return text::ShortestNumber(numero) + "/" + std::to_string(pagina); }
    void Vazias(int n) {
        for (int i = 0; i < n; ++i) f.WriteLn();
    }
    void Cabecalho(const db::Query& q, double valor, const std::string& extenso) {
        f.WriteLn(std::string(46, ' ') + "Copia: " + Numero());
        f.WriteLn(banco);
        f.WriteLn(agenciaEData);
        Vazias(2);
        f.WriteLn(std::string(8, ' ') + ADireita(q.FieldByName("Documento").AsString(), 10) + std::string(30, ' ') +
                  ValorCopia(valor));
        f.WriteLn();
        f.WriteLn(std::string(7, ' ') + MaiusculasAZ(text::Copy(extenso, 1, 65)));
        f.WriteLn(std::string(7, ' ') + MaiusculasAZ(text::Copy(extenso, 66, 100)));
        f.WriteLn();
        Favorecido();
    }
    void Favorecido() {
        f.WriteLn(nominal);
        f.WriteLn(std::string(5, ' ') + std::string(69, '='));
    }
    void Continua() {
        ++pagina;
        Vazias(4);
        f.WriteLn("       CONTINUA NA PROXIMA COPIA");
        Vazias(3);
        f.WriteLn("       CONTINUACAO DA COPIA ANTERIOR         Copia: " + Numero());
        f.WriteLn(banco);
        f.WriteLn(agenciaEData);
        Vazias(8);
        Favorecido();
    }
    void Detalhe(const db::Query& q) {
        f.WriteLn("   " + ADireita(q.FieldByName("Codigo_Especie").AsString(), 5) + " " +
                  ADireita(q.FieldByName("NUMERO_TITULO").AsString(), 8) + " " +
                  q.FieldByName("Razao_Social").AsString() + " " +
                  ADireita(ValorCopia(q.FieldByName("Valor_Liquido").AsFloat()), 12));
    }
};

constexpr int kDetalhesPorPagina = 14;

}  // namespace

os::TextFile ArquivoCheque;

void ImprimeCopias(const std::vector<TCheque>& cheques, double codigoBanco, const std::string& agencia,
                   double primeiraCopia) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    for (const char* l : kSqlCopia) q->SQL().Add(l);
    const std::string arquivo = os::ExpandFileName("Cheque.txt");
    ArquivoCheque.AssignFile(arquivo);
    ArquivoCheque.Rewrite();
    double numero = primeiraCopia - 1;
    core::Extenso extenso;
    try {
        for (const auto& c : cheques) {
            q->Close();
            q->ParamByName("seq").SetAsFloat(c.Movimento);
            q->ParamByName("codigo_banco").SetAsFloat(codigoBanco);
            q->Open();
            if (q->IsEmpty()) continue;
            extenso.SetValor(c.Valor);
            Copia copia{ArquivoCheque,
                        std::string(12, ' ') + text::Copy(q->FieldByName("Nome_Banco").AsString(), 1, 40),
                        std::string(12, ' ') + agencia + std::string(44, ' ') +
                            text::DateToStr(q->FieldByName("Data").AsDateTime()),
                        std::string(29, ' ') + text::Copy(q->FieldByName("Nominal").AsString(), 1, 45),
                        numero += 1};
            copia.Cabecalho(*q, c.Valor, extenso.Texto());
            int naPagina = 0;
            for (q->First(); !q->Eof(); q->Next(), ++naPagina) {
                if (naPagina == kDetalhesPorPagina) {
                    copia.Continua();
                    naPagina = 0;
                }
                copia.Detalhe(*q);
            }
            copia.Vazias(copia.pagina == 1 ? 22 - naPagina : 21 - naPagina);
        }
        ArquivoCheque.CloseFile();
    } catch (...) {
        ArquivoCheque.CloseFile();
        throw;
    }
    os::TypeToPrinter("command.com /c Type \"" + arquivo + "\" > PRN", arquivo, true);
}

std::string NumeraLista(const std::vector<TCheque>& cheques, double inicial) {
    auto q = Consulta({"update ORVEX_FIN.WORK_CHEQUE set DOCUMENTO = :doc",
                       " where sequencial_movimento_bancario = :movimento"});
    std::string movimentos;
    double numero = inicial;
    for (const auto& c : cheques) {
        q->ParamByName("doc").SetAsString(Inteiro(numero));
        q->ParamByName("movimento").SetAsFloat(c.Movimento);
        q->ExecSQL();
        numero += 1;
        movimentos += (movimentos.empty() ? "" : ",") + text::ShortestNumber(c.Movimento);
    }
    return movimentos;
}

void TiraDaLista(const std::string& movimentos) {
    if (movimentos.empty()) return;
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add("UPDATE ORVEX_FIN.WORK_CHEQUE");
    q->SQL().Add("   SET IMPRIME = 0 ");
    q->SQL().Add("WHERE  sequencial_movimento_bancario IN (" + movimentos + ")");
    q->ExecSQL();
}
