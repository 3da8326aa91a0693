// Targets: barcode and digitable line of 100,000 titles under 100 ms; 1,000 slips into one PDF
// under 1.5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "finance/slips/gbBoleto.h"
#include "platform/os/Os.h"
#include "platform/print/Render.h"

namespace {

const char* const kBancos[] = {"001", "033", "104", "237", "341", "399", "748", "756"};

void Preenche(TgbTitulo& t, int i) {
    t.Cedente.Nome = "Frigorífico Orvex Ltda";
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.CodigoConvenio = "1234567";
    t.Cedente.ContaBancaria.Banco.SetCodigo(kBancos[i % 8]);
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.ContaBancaria.PostoAgencia = "02";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Cedente.ContaBancaria.DigitoConta = "7";
    t.Carteira = "109";
    t.NossoNumero = std::to_string(10000000 + i);
    t.NumeroDocumento = std::to_string(i);
    t.Parcela = "001";
    t.DataDocumento = core::DateTime::FromDate(2025, 1, 2);
    t.DataVencimento = core::DateTime::FromDate(2025, 1, 2) + (i % 400);
    t.ValorDocumento = 100.0 + i * 0.37;
    t.Sacado.Nome = "Cliente " + std::to_string(i);
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.Sacado.Endereco.Rua = "Rua das Acácias";
    t.Sacado.Endereco.Numero = "120";
    t.Sacado.Endereco.Cidade = "Goiânia";
    t.Sacado.Endereco.Estado = "GO";
    t.Sacado.Endereco.CEP = "74040010";
    t.Instrucoes.Add("Não receber após 30 dias do vencimento");
}

void BM_CodigoBarraELinhaDigitavel100k(benchmark::State& state) {
    std::vector<std::unique_ptr<TgbTitulo>> titulos;
    for (int i = 0; i < 100000; ++i) {
        titulos.push_back(std::make_unique<TgbTitulo>());
        Preenche(*titulos.back(), i);
    }
    for (auto _ : state) {
        size_t soma = 0;
        for (auto& t : titulos) {
            auto cb = t->CodigoBarra();
            soma += cb->LinhaDigitavel().size() + cb->Codigo.size();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel100k)->Unit(benchmark::kMillisecond);

// Hands the pages of every slip to one PDF that is opened and closed once.
class Encaminha : public print::PageSink {
public:
    explicit Encaminha(print::PageSink& alvo) : alvo_(alvo) {}
    void AddPage(print::Page pagina) override { alvo_.AddPage(std::move(pagina)); }

private:
    print::PageSink& alvo_;
};

void BM_PdfCom1000Boletos(benchmark::State& state) {
    std::vector<std::unique_ptr<TgbTitulo>> titulos;
    for (int i = 0; i < 1000; ++i) {
        titulos.push_back(std::make_unique<TgbTitulo>());
        Preenche(*titulos.back(), i);
    }
    std::string arquivo = os::TempFolder() + "bench_slips_1000.pdf";
    for (auto _ : state) {
        print::PdfSink pdf(arquivo);
        pdf.BeginDocument("Boletos");
        Encaminha encaminha(pdf);
        TMontadorBoletos montador;
        for (auto& t : titulos) {
            core::StringList instrucoes;
            montador.Montar(*t, instrucoes).Prepare(encaminha);
        }
        pdf.EndDocument();
        if (pdf.PageCount() != 1000) state.SkipWithError("wrong page count");
    }
    std::remove(arquivo.c_str());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PdfCom1000Boletos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
