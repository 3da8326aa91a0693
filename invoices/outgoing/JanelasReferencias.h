#pragma once
// The host's way to the references' windows without the invoice's editor: the picker of an
// invoice's referenced documents, and the first container of an invoice in its editor.
void AbreDocumentosReferenciadosDaNota(double notaSaida);
void AbreContainerDaNota(double notaSaida);
